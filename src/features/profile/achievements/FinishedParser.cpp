/*
 * Turns one socket push into an updated achievement record and, for the two finishing events, into
 * a data update and a toast. The steps run in a fixed order: read, check, store, fire, notify. A
 * push that fails a check before the store changes nothing.
 */
#include "features/profile/achievements/FinishedParser.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/network/socket/PushEnvelope.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::profile::Achievements {

namespace {

using foundation::Log;
using Action = AchievementsDataController::DataUpdateActionType;
constexpr std::string_view LogTag = LogChannelName;

void Ignore(const std::string& reason) {
    Log::Warning("Message " + std::string(Feature::SocketKey) + " ignored: " + reason, LogTag);
}

}  // namespace

FinishedParser::FinishedParser(platform::engine::Ref<Feature> feature)
    : _feature(std::move(feature)) {}

void FinishedParser::ParseMessage(const foundation::json::Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    const auto value = payload ? payload->Find("achievement") : std::nullopt;
    if (!value || value->IsNull()) {
        return;
    }
    std::shared_ptr<const Achievement> achievement;
    try {
        // One shared, read-only object goes to the controller, the update event and the toast, so
        // they all see the same data.
        achievement = std::make_shared<const Achievement>(
            foundation::json::Read<Achievement>(*value, Feature::SocketKey));
    } catch (const std::exception& e) {
        // Caught here so that one malformed push is only logged and does not throw into the
        // caller.
        Ignore(std::string("the achievement cannot be read: ") + e.what());
        return;
    }
    if (achievement->AchievementSlug.empty()) {
        Ignore("the achievement has no slug");
        return;
    }
    auto* feature = _feature.Get();
    auto* controller = feature ? feature->DataController() : nullptr;
    if (!controller) {
        return;
    }
    // Stored before any event fires, so listeners that look up the record find the new state.
    controller->SetAchievementData(achievement);
    const auto event = payload->Find("event");
    // A missing event or one that is not a string becomes an empty name, matches neither case
    // below and ends after the update.
    const std::string name = event && event->IsString() ? event->AsString() : std::string();
    if (name == AchievementFinished) {
        controller->FireAchievementDataUpdate(Action::AchievementFinished, achievement);
        Feature::TrackUnlock(*achievement);
    } else if (name == StageFinished) {
        controller->FireAchievementDataUpdate(Action::StageFinished, achievement);
    } else {
        return;
    }
    // Listeners have run since the pointer was fetched and may have destroyed the feature, so the
    // Ref is tested again before the raw pointer is used.
    if (_feature && !feature->IsOverlayVisible()) {
        feature->ShowUnlockNotification(achievement);
    }
}

}  // namespace features::profile::Achievements
