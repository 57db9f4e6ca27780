/*
 * Records the setup and the events sent, and posts simulated deep links to the handler.
 */
#include "platform/device/services/analytics/AttributionStandIn.h"

#include <stdexcept>

namespace platform::device {

void AttributionStandIn::InitSdk(const std::string& devKey) {
    if (devKey.empty()) {
        throw std::invalid_argument("the attribution developer key is empty");
    }
    _devKey = devKey;
    // StartSdk copies this flag, so starting before this point leaves the service not started.
    _initialized = true;
}

void AttributionStandIn::SendEvent(const std::string& name,
                                   const std::map<std::string, std::string>& values) {
    _events.push_back({name, values, _customerUserId, _started});
}

void AttributionStandIn::SimulateDeepLink(AttributionDeepLink link) {
    _main.Post([this, link = std::move(link)] {
        // Looked up when the task runs: a handler set before then still gets the link; with none,
        // the link is dropped.
        if (_handler) {
            _handler(link);
        }
    });
}

}  // namespace platform::device
