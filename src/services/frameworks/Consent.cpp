/*
 * Runs a consent step as a chain of asynchronous answers: Execute stores the callbacks, the
 * information update leads to OnInfoUpdated, and the form's answer ends in Succeed or Fail. The
 * callbacks and the installed services are static state, so there is one step's worth of callbacks
 * at a time. SetServices belongs before the first Execute, since without a service an enabled step
 * fails.
 */
#include "services/frameworks/Consent.h"

#include <optional>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "foundation/Log.h"
#include "platform/device/services/ads/IConsentService.h"

namespace services::frameworks {

namespace {

using platform::device::ConsentError;
using platform::device::IConsentService;

ConsentServices& ConsentInstalled() {
    static ConsentServices services;
    return services;
}

bool ConsentEnabled() {
    // An installed source has the last word: if it returns null, consent counts as off and the
    // running DataManager is not asked.
    const auto& source = ConsentInstalled().remoteConfig;
    const core::data::RemoteConfig* remote = nullptr;
    if (source) {
        remote = source();
    } else if (auto* data = core::data::DataManager::Running()) {
        remote = &data->RemoteConfig();
    }
    return remote && remote->ConsentEnabled();
}

IConsentService* Service() {
    const auto& source = ConsentInstalled().consentService;
    return source ? source() : nullptr;
}

// Code 3 with the message "timeout" reads "(3): timeout".
std::string Describe(const ConsentError& error) {
    return "(" + std::to_string(error.code) + "): " + error.message;
}

}  // namespace

void Consent::SetServices(ConsentServices services) {
    ConsentInstalled() = std::move(services);
}

const ConsentServices& Consent::Services() {
    return ConsentInstalled();
}

void Consent::Reset() {
    if (!ConsentEnabled()) {
        return;
    }
    if (IConsentService* service = Service()) {
        service->Reset();
        return;
    }
    foundation::Log::Warning("No consent service to reset", LogTag);
}

void Consent::Execute(std::function<void()> success, std::function<void()> error) {
    // Stored before any check, because Succeed and Fail take no arguments and read these fields
    // even when the step ends at once.
    _success = std::move(success);
    _error = std::move(error);
    if (!ConsentEnabled()) {
        Succeed();
        return;
    }
    IConsentService* service = Service();
    if (!service) {
        foundation::Log::Error("Consent is enabled but there is no consent service", LogTag);
        Fail();
        return;
    }
    // The lambda captures nothing and asks for the service again when the answer arrives, instead
    // of keeping the pointer from above.
    service->RequestConsentInfoUpdate(false, [](std::optional<ConsentError> updateError) {
        if (updateError) {
            foundation::Log::Error("Form Error " + Describe(*updateError), LogTag);
            Fail();
            return;
        }
        // The service may have gone with a reload while the update ran.
        if (IConsentService* current = Service()) {
            OnInfoUpdated(*current);
        } else {
            Fail();
        }
    });
}

void Consent::OnInfoUpdated(IConsentService& service) {
    service.LoadAndShowConsentFormIfRequired([](std::optional<ConsentError> dismissError) {
        if (dismissError) {
            foundation::Log::Error("Dismissed " + Describe(*dismissError), LogTag);
            Fail();
            return;
        }
        Succeed();
    });
}

void Consent::Succeed() {
    // Runs a copy, because the callback may itself call Execute, which replaces _success; the
    // function object being run must survive that. An empty callback is skipped.
    if (auto callback = _success) {
        callback();
    }
}

void Consent::Fail() {
    // Copied for the same reason as in Succeed.
    if (auto callback = _error) {
        callback();
    }
}

}  // namespace services::frameworks
