/*
 * Queues dependency checks until a status is decided, then posts that status to each waiting
 * callback. Readiness is derived from the same status. Events are recorded either way, while user
 * properties keep one value per name.
 */
#include "platform/device/services/analytics/AnalyticsStandIn.h"

#include <algorithm>

namespace platform::device {

std::string_view DependencyStatusName(DependencyStatus status) {
    return platform::engine::EnumName(status).value_or("UnavailableOther");
}

void AnalyticsStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    ++_checks;
    _waiting.push_back(onDone ? std::move(onDone) : [](DependencyStatus) {});
    if (_status) {
        AnswerWaiting();
    }
}

void AnalyticsStandIn::SetReady(bool ready) {
    if (ready) {
        _status = DependencyStatus::Available;
        AnswerWaiting();
    } else {
        // Later checks wait again; answers already posted still arrive with the old status.
        _status.reset();
    }
}

void AnalyticsStandIn::SetUnavailable(DependencyStatus status) {
    _status = status;
    AnswerWaiting();
}

void AnalyticsStandIn::AnswerWaiting() {
    // Needs a decided status; the copy keeps posted answers unaffected by later changes.
    const DependencyStatus status = *_status;
    for (auto& callback : std::exchange(_waiting, {})) {
        _main.Post([callback = std::move(callback), status] { callback(status); });
    }
}

void AnalyticsStandIn::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    _events.push_back({std::move(name), std::move(parameters), IsReady()});
}

void AnalyticsStandIn::SetUserProperty(std::string name, std::string value) {
    // Setting "level" to 1 and then to 2 leaves one entry, with value 2, in its first position.
    auto it = std::find_if(_properties.begin(), _properties.end(),
                           [&](const auto& p) { return p.first == name; });
    if (it != _properties.end()) {
        it->second = std::move(value);
    } else {
        _properties.emplace_back(std::move(name), std::move(value));
    }
}

}  // namespace platform::device
