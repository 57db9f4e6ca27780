#pragma once
// LevelKpiEvent: level milestones, each sent once per device. The user's current level is
// mapped to a milestone key (5; 6 for 6..9; 10, 20, 30, 40 for their tens; 50 for 50..99;
// 100, 150, 200 for their fifties; 250 from 250 on; -1 below 5, which has no milestone), logged
// as "Mapping level <L> to key <K>" (channel "kpi").
//
//   key  event name          once-flag in the settings store
//   5    "level5"            "appsFlyerEventLevelGreater5"
//   6    "level6in48hours"   "appsFlyerEventLevel6in48Hours"   (only while the account is
//                                                              younger than 48 hours)
//   10 .. 250 "level<K>"     "appsFlyerEventLevelGreater<K>"
//
// A milestone whose flag is true logs "<name> already tracked" and sends nothing; otherwise
// the flag is stored as true and the event goes to the attribution sink and then to the
// analytics sink with the category "user-status" ("Sending <name> to AppsFlyer SDK" and
// "... to Firebase Analytics" before each). For key 6 an account of 48 hours or more, or one
// whose creation or the server time is unknown (a warning), sends nothing and leaves the flag
// unset. The flags belong to the device: another account on it does not send them again.
//
// Rules: main thread only; LocalStorage must be initialised. The level, creation time and
// server time are read when the event is executed (AppReadings).

#include <array>
#include <cstdint>
#include <string_view>

#include "services/tracking/IKpiEvent.h"

namespace services::tracking {

class LevelKpiEvent final : public IKpiEvent {
public:
    struct Milestone {
        int key;
        std::string_view eventName;
        std::string_view flagKey;
        bool onlyWithin48Hours;
    };

    static int MilestoneKey(std::int64_t level);
    static const std::array<Milestone, 11>& Milestones();

    void Execute(const TrackingData& data, const AttributionSink& attribution,
                 const AnalyticsSink& analytics) override;
};

}  // namespace services::tracking
