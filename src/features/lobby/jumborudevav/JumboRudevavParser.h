#pragma once
// JumboRudevavParser: the main socket's parser of "suite_user_jumbo-rudevav" (namespace
// features::lobby::JumboRudevav). The message's "payload" is one game's jumbo record; its
// config's shop item is dropped before the record is read, so a push never changes the shop
// item a record has (the feature keeps the one it had). A payload without a config object is
// read as it is; a message without a payload object, or a record that cannot be read or names
// no game, is logged and changes nothing.
//
//   socket.AddParser("suite_user_jumbo-rudevav", std::make_shared<JumboRudevavParser>(ref));
//
// Rules: main thread only; a parser whose feature is gone does nothing.

#include <optional>

#include "core/base/RudevavConfig.h"
#include "core/network/socket/IMessageParser.h"
#include "platform/engine/Ref.h"

namespace foundation::json {
class Value;
}

namespace features::lobby::JumboRudevav {

class Feature;

class JumboRudevavParser : public core::network::IMessageParser {
public:
    explicit JumboRudevavParser(platform::engine::Ref<Feature> feature);

    void ParseMessage(const foundation::json::Value& message) override;
    // The record of one message as the parser reads it, or none (logged).
    static std::optional<core::network::RudevavConfig::JumboData> Read(
        const foundation::json::Value& message);

private:
    platform::engine::Ref<Feature> _feature;
};

}  // namespace features::lobby::JumboRudevav
