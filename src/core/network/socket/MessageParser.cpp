/*
 * Holds the map from routing key to handler and sends each parsed message to the handler its key
 * selects. The constructor fills in the built-in handlers, and features add or remove theirs at
 * run time. Route builds the key, looks it up and lets the handler's exceptions through to its
 * caller.
 */
#include "core/network/socket/MessageParser.h"

#include "core/network/socket/InventoryParser.h"
#include "core/network/socket/PayloadParser.h"
#include "core/network/socket/WalletParser.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::network {
namespace {

namespace json = foundation::json;
using foundation::Log;

std::string KeyPart(const json::Value& message, std::string_view key) {
    auto value = message.Find(key);
    return !value || value->IsNull() ? std::string() : value->ToText();
}

}  // namespace

MessageParser::MessageParser(const PushServices& services) {
    _parsers.emplace("suite_user_payload", std::make_shared<PayloadParser>(services));
    _parsers.emplace("suite_user_wallet", std::make_shared<WalletParser>(services));
    _parsers.emplace("suite_user_user-inventory", std::make_shared<InventoryParser>(services));
}

void MessageParser::AddParser(const std::string& key, std::shared_ptr<IMessageParser> parser) {
    // Refusing null here keeps the table free of empty handlers, so Route can call what it finds
    // without checking.
    if (!parser) {
        Log::Warning("Parser " + key + " is empty, not added.", foundation::LogChannel::MainSocket);
        return;
    }
    // To replace a handler, remove the key first; the built-in keys are taken from construction
    // on.
    if (_parsers.contains(key)) {
        Log::Warning("Parser " + key + " already added.", foundation::LogChannel::MainSocket);
        return;
    }
    _parsers.emplace(key, std::move(parser));
    Log::Print("Parser " + key + " added.", foundation::LogChannel::MainSocket);
}

void MessageParser::RemoveParser(const std::string& key) {
    _parsers.erase(key);
    Log::Print("Parser " + key + " removed.", foundation::LogChannel::MainSocket);
}

std::string MessageParser::RoutingKey(const json::Value& message) {
    // Both separators stay when parts are missing: target "user" and type "mailbox" without "s"
    // give "_user_mailbox", and an empty object gives "__".
    return KeyPart(message, "s") + "_" + KeyPart(message, "target") + "_" +
           KeyPart(message, "type");
}

json::Value MessageParser::ParseObject(std::string_view text) {
    json::Value message = json::Value::Parse(text);
    if (!message.IsObject()) {
        throw json::TypeError("not a JSON object");
    }
    return message;
}

void MessageParser::Route(const json::Value& message, std::string_view text) {
    const std::string key = RoutingKey(message);
    auto it = _parsers.find(key);
    if (it == _parsers.end()) {
        Log::Warning("parser for: " + key + " not defined in data: " + std::string(text),
                     foundation::LogChannel::MainSocket);
        return;
    }
    // The handler may remove itself (or others) while it runs.
    auto parser = it->second;
    Log::Print("parsing data with: " + key, foundation::LogChannel::MainSocket);
    // The local shared_ptr keeps the handler alive through this call even if its entry is erased.
    // The iterator may be invalid afterwards, so do not use it below.
    parser->ParseMessage(message);
}

}  // namespace core::network
