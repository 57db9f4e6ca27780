#pragma once
// IKpiEvent: the handler of one tracking event. It decides to which sink the event goes and
// under which name: the attribution sink takes (event name, attribution data), the analytics
// sink (event name, category, analytics data). A handler calls one sink, both, or none.
//
//   void Execute(const TrackingData& data, const AttributionSink& attribution,
//                const AnalyticsSink& analytics) override {
//       analytics("level_up", "user-status", data.FirebaseAnalytics());
//   }
//
// Rules: main thread only; handlers keep no state of their own except where noted.

#include <functional>
#include <string>

#include "services/tracking/TrackingData.h"

namespace services::tracking {

class IKpiEvent {
public:
    using AttributionSink =
        std::function<void(const std::string& eventName, const TrackingData::AppsFlyerData&)>;
    using AnalyticsSink =
        std::function<void(const std::string& eventName, const std::string& category,
                           TrackingData::FirebaseAnalyticsData&)>;

    virtual ~IKpiEvent() = default;
    virtual void Execute(const TrackingData& data, const AttributionSink& attribution,
                         const AnalyticsSink& analytics) = 0;
};

}  // namespace services::tracking
