#pragma once
// KpiHook: how the session code tracks its events. The application installs a hook that hands
// each event to KpiManager::Track: the event by its KpiManager::KpiEvent name
// ("SessionDataSet", "NoUnitySession" ...) and the analytics parameters of its TrackingData
// (none: an empty TrackingData).
//
//   services.track = [](std::string_view event, const TrackingParameters& parameters) {
//       // look up the KpiManager::KpiEvent of that name, add the parameters, Track it
//   };
//
// An empty hook tracks nothing.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::app {

// Analytics parameters of one event, in the order added.
using TrackingParameters = std::vector<std::pair<std::string, std::string>>;

using KpiHook =
    std::function<void(std::string_view kpiEvent, const TrackingParameters& parameters)>;

}  // namespace core::app
