/*
 * Splits and checks a URL, then puts the public WebSocket on top of a session that does the
 * network work. Until a session exists, an implementation object holds the handlers, the options
 * and the messages sent early. A successful Open picks the session kind from the scheme and moves
 * those early messages into it. After that, Send, Close, State and BufferedAmount ask the session
 * alone, so the order of messages survives the hand-over. Destroying the public object only
 * detaches it, and the session can outlive it to wind down.
 */
#include "platform/net/ws/WebSocket.h"

#include "platform/net/ws/NetIo.h"
#include "platform/net/ws/WebSocketSession.h"

namespace platform::net {

namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool Fail(std::string* error, const char* message) {
    if (error) {
        *error = message;
    }
    return false;
}

}  // namespace

bool ParseWebSocketUrl(std::string_view url, WebSocketUrl& out, std::string* error) {
    WebSocketUrl result;
    std::string_view rest;
    if (StartsWithNoCase(url, "wss://")) {
        result.secure = true;
        rest = url.substr(6);
    } else if (StartsWithNoCase(url, "ws://")) {
        rest = url.substr(5);
    } else if (StartsWithNoCase(url, "https://")) {
        result.secure = true;
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return Fail(error, "not a ws, wss, http or https URL");
    }
    std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target =
        authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    // A fragment is for the client only and is not part of an HTTP request target.
    if (std::size_t hash = target.find('#'); hash != std::string_view::npos) {
        target = target.substr(0, hash);
    }
    if (authority.find('@') != std::string_view::npos) {
        return Fail(error, "user information in URLs is not supported");
    }
    std::string_view host;
    std::string_view port;
    // An IPv6 address has colons of its own, so the port is looked for only after the closing
    // bracket.
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return Fail(error, "unterminated IPv6 address");
        }
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return Fail(error, "invalid authority");
            }
            port = after.substr(1);
        }
    } else {
        std::size_t colon = authority.rfind(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
        }
    }
    if (host.empty()) {
        return Fail(error, "URL without host");
    }
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise be negative
    // and count as a control character.
    for (char c : host) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == '/' || c == '\\') {
            return Fail(error, "invalid host");
        }
    }
    // "host:" with nothing after the colon passes and gets the default port below.
    if (!port.empty()) {
        unsigned value = 0;
        for (char c : port) {
            // Checking after each digit keeps value from overflowing: it is at most 65535 before
            // the next step, so it never passes 655359.
            if (c < '0' || c > '9' ||
                (value = value * 10 + static_cast<unsigned>(c - '0')) > 65535) {
                return Fail(error, "invalid port");
            }
        }
        if (value == 0) {
            return Fail(error, "invalid port");
        }
    }
    // The target goes into the request line of the handshake, where a space or line break would
    // end it early.
    for (char c : target) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) == 0x7F) {
            return Fail(error, "invalid character in path");
        }
    }
    result.host = std::string(host);
    result.port = port.empty() ? (result.secure ? "443" : "80") : std::string(port);
    if (target.empty()) {
        result.target = "/";
    } else if (target.front() == '?') {
        result.target = "/" + std::string(target);
    } else {
        result.target = std::string(target);
    }
    out = std::move(result);
    return true;
}

namespace internal {

// The public object's side: handlers, options and what is sent before Open, until the
// connection exists.
class WebSocketImpl {
public:
    WebSocketImpl(WebSocket::Handlers handlers, WebSocketOptions options)
        : _handlers(std::make_shared<WebSocket::Handlers>(std::move(handlers))),
          _options(std::move(options)) {}

    // A bad URL, a missing loop or a null session leaves _session empty and _early intact, so Open
    // can be tried again. Once a session is stored, further calls return false.
    bool Open(std::string_view url) {
        if (_session || _closed) {
            return false;
        }
        WebSocketUrl parts;
        if (!ParseWebSocketUrl(url, parts) || !EnsurePolling()) {
            return false;
        }
        _session = parts.secure ? MakeTlsWebSocketSession(_handlers, _options)
                                : MakePlainWebSocketSession(_handlers, _options);
        if (!_session) {
            return false;
        }
        _session->Start(parts, std::move(_early));
        _early.clear();
        return true;
    }

    bool Send(std::string_view data, bool binary) {
        if (_session) {
            return _session->Send(data, binary);
        }
        if (_closed) {
            return false;
        }
        _early.push_back({std::string(data), binary});
        return true;
    }

    // Before Open this throws away the early messages and makes a later Open fail. With a session,
    // the session decides what is still sent.
    void Close(int code, std::string_view reason) {
        _closed = true;
        _early.clear();
        if (_session) {
            _session->Close(code, reason);
        }
    }

    // Drops this side's reference to the handlers first; the session then drops its own.
    void Detach() {
        _handlers.reset();
        if (_session) {
            _session->Detach();
        }
    }

    WebSocketState State() const {
        if (_session) {
            return _session->State();
        }
        return _closed ? WebSocketState::Closed : WebSocketState::Idle;
    }

    std::size_t Buffered() const {
        if (_session) {
            return _session->Buffered();
        }
        std::size_t total = 0;
        for (const auto& message : _early) {
            total += message.data.size();
        }
        return total;
    }

private:
    WebSocketHandlersPtr _handlers;
    WebSocketOptions _options;
    std::shared_ptr<WebSocketSession> _session;
    std::vector<WebSocketSession::Queued> _early;
    bool _closed = false;
};

}  // namespace internal

// Copying is deleted, which rules out moving too, so _impl is set for the object's whole life.
WebSocket::WebSocket(Handlers handlers, WebSocketOptions options)
    : _impl(std::make_shared<internal::WebSocketImpl>(std::move(handlers), std::move(options))) {}

WebSocket::~WebSocket() {
    _impl->Detach();
}

bool WebSocket::Open(std::string_view url) {
    return _impl->Open(url);
}

bool WebSocket::SendText(std::string_view data) {
    return _impl->Send(data, false);
}

bool WebSocket::SendBinary(std::string_view data) {
    return _impl->Send(data, true);
}

void WebSocket::Close(int code, std::string_view reason) {
    _impl->Close(code, reason);
}

WebSocketState WebSocket::State() const {
    return _impl->State();
}

std::size_t WebSocket::BufferedAmount() const {
    return _impl->Buffered();
}

}  // namespace platform::net
