#pragma once
// MessageParser: the main socket's routing table, from routing key to handler.
//
// A message is a JSON object {"s": ..., "target": ..., "type": ..., "payload": ...}; its key
// is the texts of "s", "target" and "type" joined with "_", an absent or null member giving
// an empty text: "suite_user_payload", "_user_mailbox", "unknown_user_treasureHunt".
//
//   MessageParser parser(services);                       // the three built-in handlers
//   parser.AddParser("_user_mailbox", std::make_shared<MailboxParser>());
//   json::Value message = MessageParser::ParseObject(text);   // throws for no JSON object
//   parser.Route(message, text);
//
// Built in: "suite_user_payload" (PayloadParser), "suite_user_wallet" (WalletParser),
// "suite_user_user-inventory" (InventoryParser). A key keeps its first handler.
//
// Rules: main thread only. Log lines on "mainsocket".

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/socket/IMessageParser.h"
#include "core/network/socket/PushServices.h"
#include "foundation/json/JsonValue.h"

namespace core::network {

class MessageParser {
public:
    explicit MessageParser(const PushServices& services);

    // Registers the handler unless the key has one ("already added." warning).
    void AddParser(const std::string& key, std::shared_ptr<IMessageParser> parser);
    // Removes the key's handler if there is one; always logs "removed.".
    void RemoveParser(const std::string& key);
    bool HasParser(std::string_view key) const { return _parsers.find(key) != _parsers.end(); }
    // The keys that have a handler, in order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, parser] : _parsers) {
            keys.push_back(key);
        }
        return keys;
    }

    // The message of a text: json::ParseError for no JSON, json::TypeError for no object.
    static foundation::json::Value ParseObject(std::string_view text);
    // Hands the message to its key's handler, passing on what the handler throws; warns when
    // the key has none (the warning quotes the message's text).
    void Route(const foundation::json::Value& message, std::string_view text);

    static std::string RoutingKey(const foundation::json::Value& message);

private:
    std::map<std::string, std::shared_ptr<IMessageParser>, std::less<>> _parsers;
};

}  // namespace core::network
