/*
 * Reads the user's level, maps it to one milestone and sends that milestone to both sinks unless
 * its stored flag is already set. MilestoneKey and the Milestones table work as a pair: the key
 * from the first selects the row of the second. The age check guards just the rows marked for it
 * and runs before the flag is written.
 */
#include "services/tracking/LevelKpiEvent.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "services/frameworks/AppReadings.h"
#include "services/tracking/KpiEvents.h"

namespace services::tracking {

using foundation::Log;

namespace {

constexpr std::chrono::hours kYoungAccount{48};

// Whether the account is younger than 48 hours, both moments on the UTC clock.
bool AccountIsYoung(std::string_view eventName) {
    const auto user = frameworks::AppReadings::User();
    const auto now = frameworks::AppReadings::ServerTime();
    // Answering false for an unknown time leaves the milestone open, so a later level event can
    // still send it.
    if (!user.created || !now) {
        Log::Warning(std::string(eventName) +
                         " not tracked: the account's creation or the server time is unknown",
                     foundation::LogChannel::Kpi);
        return false;
    }
    // An age of 47 hours 59 minutes counts as young, exactly 48 hours does not. A creation time
    // ahead of the server time gives a negative age and also counts as young.
    const auto age = now->ToUniversalTime().reading - user.created->ToUniversalTime().reading;
    return age < kYoungAccount;
}

}  // namespace

// The thresholds are tested from the top down, so the first match is the highest milestone
// reached; another order would give wrong keys.
int LevelKpiEvent::MilestoneKey(std::int64_t level) {
    if (level >= 250)
        return 250;
    if (level >= 200)
        return 200;
    if (level >= 150)
        return 150;
    if (level >= 100)
        return 100;
    if (level >= 50)
        return 50;
    // Integer division cuts to the ten: 37 / 10 * 10 is 30. Levels from 50 on have already
    // returned, so the result is 10, 20, 30 or 40.
    if (level >= 10)
        return static_cast<int>(level / 10 * 10);
    if (level >= 6)
        return 6;
    if (level == 5)
        return 5;
    return -1;
}

const std::array<LevelKpiEvent::Milestone, 11>& LevelKpiEvent::Milestones() {
    // Each key that MilestoneKey can return, except -1, needs a row here, or Execute ends without
    // sending. Changing a flagKey makes devices that already sent the milestone send it again.
    static const std::array<Milestone, 11> milestones{{
        {5, "level5", "appsFlyerEventLevelGreater5", false},
        {6, "level6in48hours", "appsFlyerEventLevel6in48Hours", true},
        {10, "level10", "appsFlyerEventLevelGreater10", false},
        {20, "level20", "appsFlyerEventLevelGreater20", false},
        {30, "level30", "appsFlyerEventLevelGreater30", false},
        {40, "level40", "appsFlyerEventLevelGreater40", false},
        {50, "level50", "appsFlyerEventLevelGreater50", false},
        {100, "level100", "appsFlyerEventLevelGreater100", false},
        {150, "level150", "appsFlyerEventLevelGreater150", false},
        {200, "level200", "appsFlyerEventLevelGreater200", false},
        {250, "level250", "appsFlyerEventLevelGreater250", false},
    }};
    return milestones;
}

void LevelKpiEvent::Execute(const TrackingData& data, const AttributionSink& attribution,
                            const AnalyticsSink& analytics) {
    const std::int64_t level = frameworks::AppReadings::User().level;
    const int key = MilestoneKey(level);
    Log::Print("Mapping level " + std::to_string(level) + " to key " + std::to_string(key),
               foundation::LogChannel::Kpi);

    const auto& milestones = Milestones();
    // Just the current milestone is considered: a user first seen at level 25 sends "level20", and
    // "level10" is not made up for.
    const auto it = std::find_if(milestones.begin(), milestones.end(),
                                 [key](const Milestone& m) { return m.key == key; });
    if (it == milestones.end()) {
        return;
    }
    const std::string name(it->eventName);
    if (foundation::LocalStorage::GetPlayerPref<bool>(it->flagKey, false)) {
        Log::Print(name + " already tracked", foundation::LogChannel::Kpi);
        return;
    }
    if (it->onlyWithin48Hours && !AccountIsYoung(name)) {
        return;
    }
    // Written after the age check, so a refused milestone stays open, and before the sinks are
    // called, so it records the handover and not the delivery.
    foundation::LocalStorage::SetPlayerPref(it->flagKey, true);

    internal::LogSendingToAttribution(name);
    attribution(name, data.AppsFlyer());
    internal::LogSendingToAnalytics(name);
    analytics(name, "user-status", data.FirebaseAnalytics());
}

}  // namespace services::tracking
