/*
 * Checks a socket message step by step, from envelope to event name to data record, and hands the
 * result to the feature's data controller. Each failed check logs and returns before the
 * controller is touched, so a rejected message leaves the status as it was.
 */
#include "features/lobby/spinbot/SpinBotParser.h"

#include <exception>
#include <string>
#include <utility>

#include "core/network/socket/PushEnvelope.h"
#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/lobby/spinbot/SpinBotLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::lobby::SpinBot {

namespace {

using foundation::Log;
constexpr std::string_view SpinBotParserLogTag = features::lobby::SpinBot::LogChannelName;

}  // namespace

SpinBotParser::SpinBotParser(platform::engine::Ref<Feature> feature)
    : _feature(std::move(feature)) {}

void SpinBotParser::ParseMessage(const foundation::json::Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    const auto event = payload ? payload->Find("event") : std::nullopt;
    // Without a payload the event is empty too, so passing this test also proves that payload may
    // be dereferenced below.
    if (!event || !event->IsString() || event->AsString() != "stats") {
        Log::Print("Spin bot push ignored: not a \"stats\" event", SpinBotParserLogTag);
        return;
    }
    const auto data = payload->Find("data");
    if (!data || !data->IsObject()) {
        Log::Warning("Spin bot push ignored: no \"data\"", SpinBotParserLogTag);
        return;
    }
    SpinBotStatusSocket push;
    // Only the reading is guarded. An exception from UpdateStatus below leaves this method and
    // reaches its caller.
    try {
        push = foundation::json::Read<SpinBotStatusSocket>(*data, Feature::SocketKey);
    } catch (const std::exception& e) {
        Log::Warning("Spin bot push ignored: " + std::string(e.what()), SpinBotParserLogTag);
        return;
    }
    // The feature is looked up per message, since it can be gone while the parser is still
    // registered.
    if (auto* feature = _feature.Get()) {
        if (auto* controller = feature->DataController()) {
            controller->UpdateStatus(push);
        }
    }
}

}  // namespace features::lobby::SpinBot
