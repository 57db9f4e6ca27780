/*
 * Brings up the attribution SDK once, in the constructor, and then forwards events to it. Both
 * steps share one borrowed service pointer; when it is null, construction reports a failure and
 * later events are dropped.
 */
#include "services/frameworks/AppsFlyer.h"

#include <stdexcept>

#include "platform/device/services/analytics/IAttributionService.h"
#include "services/frameworks/AppReadings.h"
#include "services/frameworks/internal/WrapperFailure.h"

namespace services::frameworks {

AppsFlyer::AppsFlyer(platform::device::IAttributionService* attribution, const std::string& devKey)
    : _attribution(attribution) {
    try {
        if (!_attribution) {
            throw std::runtime_error("no attribution service on this device");
        }
        _attribution->SetIsDebug(false);
        _attribution->InitSdk(devKey);
        _attribution->StartSdk();
        Initialized.Raise();
    } catch (...) {
        internal::ReportCurrentException("Appsflyer error while init: ");
    }
}

void AppsFlyer::Track(const std::string& eventName,
                      const std::map<std::string, std::string>& values) {
    if (!_attribution) {
        return;
    }
    // Read again for each event, so that the event goes out under the user of that moment; the id
    // is empty before the first login.
    _attribution->SetCustomerUserId(AppReadings::User().id);
    _attribution->SendEvent(eventName, values);
}

}  // namespace services::frameworks
