/*
 * Turns a socket push into a jumbo record and passes it to the feature. ParseMessage resolves the
 * feature and lets the static Read do the work; Read checks the message's shape, strips the shop
 * item from the config, maps the JSON and requires a game. Each rejection is logged and gives no
 * record, so the stored one stays untouched.
 */
#include "features/lobby/jumborudevav/JumboRudevavParser.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/network/socket/PushEnvelope.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/internal/Ascii.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::lobby::JumboRudevav {

namespace {

using foundation::Log;
constexpr std::string_view JumboRudevavParserLogTag = features::lobby::JumboRudevav::LogChannelName;

// Removes every key of the object that matches the name without regard to case, as the
// mapping would read any of them.
void RemoveKey(foundation::json::Value& object, std::string_view name) {
    for (const auto& key : object.Keys()) {
        if (foundation::internal::EqualsIgnoreCase(key, name)) {
            object.Remove(key);
        }
    }
}

}  // namespace

JumboRudevavParser::JumboRudevavParser(platform::engine::Ref<Feature> feature)
    : _feature(std::move(feature)) {}

// The feature is resolved first, so a push that arrives after it has gone is neither read nor
// logged. UpdateJumboRudevav later puts back the shop item that Read removes.
void JumboRudevavParser::ParseMessage(const foundation::json::Value& message) {
    auto* feature = _feature.Get();
    if (!feature) {
        return;
    }
    if (auto data = Read(message)) {
        feature->UpdateJumboRudevav(std::move(*data));
    }
}

std::optional<core::network::RudevavConfig::JumboData> JumboRudevavParser::Read(
    const foundation::json::Value& message) {
    if (!message.IsObject()) {
        Log::Warning("Jumbo rudevav push that is not an object, nothing changed",
                     JumboRudevavParserLogTag);
        return std::nullopt;
    }
    const auto found = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!found) {
        Log::Warning("Jumbo rudevav push without a payload object, nothing changed",
                     JumboRudevavParserLogTag);
        return std::nullopt;
    }
    // Works on a copy because the message is const and the config has to be edited before it is
    // mapped.
    foundation::json::Value payload = *found;
    // Compares names without regard to case, so {"Config": {"ShopItem": {}}} loses its shop item
    // just as the lower-case spelling does. A config that is not an object is left for the mapping
    // to deal with.
    for (const auto& key : payload.Keys()) {
        if (!foundation::internal::EqualsIgnoreCase(key, "config")) {
            continue;
        }
        foundation::json::Value config = payload[key];
        if (config.IsObject()) {
            RemoveKey(config, "shopItem");
            // The config was edited as a separate value; without writing it back under its own
            // key, the payload would still carry the shop item.
            payload.Set(key, std::move(config));
        }
    }
    core::network::RudevavConfig::JumboData data;
    // A mapping error must not escape into the socket's dispatch, so it becomes a warning and an
    // empty result.
    try {
        data = foundation::json::Read<core::network::RudevavConfig::JumboData>(payload,
                                                                               Feature::SocketKey);
    } catch (const std::exception& e) {
        Log::Warning("Jumbo rudevav push could not be read: " + std::string(e.what()),
                     JumboRudevavParserLogTag);
        return std::nullopt;
    }
    // The slug is what UpdateJumboRudevav uses to find the rudevav, so a record without one has no
    // target.
    if (data.GameSlug.empty()) {
        Log::Warning("Jumbo rudevav push without \"game\", nothing changed",
                     JumboRudevavParserLogTag);
        return std::nullopt;
    }
    return data;
}

}  // namespace features::lobby::JumboRudevav
