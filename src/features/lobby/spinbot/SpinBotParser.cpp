#include "features/lobby/spinbot/SpinBotParser.h"

#include <exception>
#include <string>
#include <utility>

#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::lobby::SpinBot {

namespace {

using foundation::Log;
constexpr std::string_view LogTag = foundation::LogChannel::SpinBot;

}  // namespace

SpinBotParser::SpinBotParser(platform::engine::Ref<Feature> feature)
    : _feature(std::move(feature)) {}

platform::engine::Event<const SpinBotStatusSocket&>& SpinBotParser::StatusUpdate() {
    static platform::engine::Event<const SpinBotStatusSocket&> event;
    return event;
}

void SpinBotParser::ParseMessage(const foundation::json::Value& message) {
    const auto payload = message.Find("payload");
    const auto event = payload && payload->IsObject() ? payload->Find("event") : std::nullopt;
    if (!event || !event->IsString() || event->AsString() != "stats") {
        Log::Print("Spin bot push ignored: not a \"stats\" event", LogTag);
        return;
    }
    const auto data = payload->Find("data");
    if (!data || !data->IsObject()) {
        Log::Warning("Spin bot push ignored: no \"data\"", LogTag);
        return;
    }
    SpinBotStatusSocket push;
    try {
        push = foundation::json::Read<SpinBotStatusSocket>(*data, Feature::SocketKey);
    } catch (const std::exception& e) {
        Log::Warning("Spin bot push ignored: " + std::string(e.what()), LogTag);
        return;
    }
    if (auto* feature = _feature.Get()) {
        if (auto* controller = feature->DataController()) {
            controller->UpdateStatus(push);
        }
    }
    StatusUpdate().Raise(push);
}

}  // namespace features::lobby::SpinBot
