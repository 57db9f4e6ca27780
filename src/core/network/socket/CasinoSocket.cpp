/*
 * Stores the main connection's address from heartbeat data and takes incoming text events through
 * parsing, routing and raising. The heartbeat handler only rewrites the stored URL, so it never
 * disturbs an open connection. A message reaches MessageReceived only after both parsing and
 * routing have returned without an exception.
 */
#include "core/network/socket/CasinoSocket.h"

#include <exception>
#include <string_view>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::network {
namespace {

namespace json = foundation::json;
using foundation::Log;

// A host name or address that fits between "://" and ":port".
bool UsableHost(std::string_view host) {
    if (host.empty()) {
        return false;
    }
    for (char c : host) {
        // The cast matters where char is signed: bytes from 0x80 up would compare as negative,
        // fall below the space and be refused. A colon is let through because IPv6 hosts contain
        // it.
        if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '?' || c == '#' || c == '@' ||
            c == '\\' || c == '%') {
            return false;
        }
    }
    return true;
}

}  // namespace

CasinoSocket::CasinoSocket(Services services)
    : BaseSocket({}, std::string(foundation::LogChannel::MainSocket)), _parser(services.push) {
    if (services.subscribeHeartbeat) {
        // The handler captures this, so the subscription held in _heartbeat must not outlive the
        // socket.
        _heartbeat = services.subscribeHeartbeat(
            [this](const SocketConfigsResponseData* configs) { ApplySocketConfigs(configs); });
    }
}

void CasinoSocket::AddParser(const std::string& key, std::shared_ptr<IMessageParser> parser) {
    _parser.AddParser(key, std::move(parser));
}

void CasinoSocket::RemoveParser(const std::string& key) {
    _parser.RemoveParser(key);
}

void CasinoSocket::ApplySocketConfigs(const SocketConfigsResponseData* configs) {
    if (configs == nullptr || !configs->CasinoSocket) {
        return;
    }
    const auto& config = *configs->CasinoSocket;
    if (!UsableHost(config.Host) || config.Port < 1 || config.Port > 65535) {
        Log::Warning("Socket config ignored: host \"" + config.Host + "\" port " +
                         std::to_string(config.Port),
                     foundation::LogChannel::MainSocket);
        return;
    }
    // An IPv6 address needs its brackets in a URL.
    const bool bare6 = config.Host.find(':') != std::string::npos && config.Host.front() != '[';
    // For example, fe80::1 becomes [fe80::1], which keeps its colons apart from the one before the
    // port; a host that already starts with a bracket stays as it is.
    const std::string host = bare6 ? "[" + config.Host + "]" : config.Host;
    SetSocketUri(std::string(config.Ssl ? "wss" : "ws") + "://" + host + ":" +
                 std::to_string(config.Port) + "/socket.io/");
}

void CasinoSocket::OnMessageReceived(platform::net::SocketIoClient&,
                                     const platform::net::SocketIoEvent&, const Arguments& args) {
    std::string text;
    // Without an argument the text stays empty, which is no JSON, so the message is dropped below.
    if (!args.empty()) {
        text = args.front().IsString() ? args.front().AsString() : args.front().Dump();
    }
    Log::Print("message: " + text, foundation::LogChannel::MainSocket);

    json::Value message;
    try {
        message = MessageParser::ParseObject(text);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Message dropped, ") + e.what(),
                     foundation::LogChannel::MainSocket);
        return;
    }
    try {
        // An unknown key only logs a warning in Route, so such a message still goes on to
        // MessageReceived.
        _parser.Route(message, text);
    } catch (const std::exception& e) {
        Log::Error("Message " + MessageParser::RoutingKey(message) + " not handled: " + e.what(),
                   foundation::LogChannel::MainSocket);
        return;
    }
    if (!MessageReceived.Empty()) {
        MessageReceived.Raise(message);
    }
}

}  // namespace core::network
