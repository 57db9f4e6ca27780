/*
 * Keeps the tracking choice in the settings store and takes over the answer of the system's
 * prompt. That answer goes through SetStatus like a direct call, so one place compares, stores and
 * raises the event. The services live in one shared static that SetServices fills; the other
 * methods look them up at each call.
 */
#include "services/ads/AppTracking.h"

#include "core/config/Device.h"
#include "foundation/Log.h"
#include "platform/device/services/tracking/IAppTrackingPermission.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Loop.h"
#include "platform/storage/SettingsStore.h"

namespace services::ads {

using foundation::Log;
using platform::device::AppTrackingStatus;

namespace {

AppTrackingServices& Installed() {
    static AppTrackingServices services;
    return services;
}

void ApplySystemAnswer(AppTrackingStatus answer) {
    switch (answer) {
        case AppTrackingStatus::Authorized:
            AppTracking::SetStatus(AppTracking::TrackingStatus::Authorized);
            break;
        case AppTrackingStatus::Denied:
        case AppTrackingStatus::Restricted:
            AppTracking::SetStatus(AppTracking::TrackingStatus::Rejected);
            break;
        // No answer was given, so the stored choice stays as it is.
        case AppTrackingStatus::NotDetermined:
            break;
    }
}

}  // namespace

void AppTracking::SetServices(AppTrackingServices services) {
    Installed() = services;
}

const AppTrackingServices& AppTracking::Services() {
    return Installed();
}

AppTracking::TrackingStatus AppTracking::Status() {
    const auto* store = Installed().settingsStore;
    const std::int64_t allowed = store ? store->GetInt(kAllowedKey, 1) : 1;
    return allowed == 1 ? TrackingStatus::Authorized : TrackingStatus::Rejected;
}

void AppTracking::SetStatus(TrackingStatus status) {
    // The comparison is with what Status reads, not with what is stored: with the key absent,
    // setting Authorized ends here and neither writes the 1 nor raises the event. Pending gets
    // past this line because Status never returns it.
    if (status == Status()) {
        return;
    }
    if (status == TrackingStatus::Pending) {
        Log::Error(
            "Can't set AppTracking.Status back to 'Pending'. Chose 'Authorized' or 'Rejected'.");
        return;
    }
    auto* store = Installed().settingsStore;
    if (!store) {
        Log::Error("AppTracking has no settings store; the tracking choice is not changed");
        return;
    }
    store->SetInt(kAllowedKey, status == TrackingStatus::Authorized ? 1 : 0);
    // Stored and saved before the event, so a listener that calls Status already reads the new
    // choice.
    store->Save();
    TrackingStatusChanged.Raise(status);
}

void AppTracking::RequestTrackingAuthorization() {
    if (core::app::Device::Runtime() != platform::device::RuntimePlatform::IPhonePlayer) {
        return;
    }
    auto* permission = Installed().permission;
    if (!permission || permission->Status() != AppTrackingStatus::NotDetermined) {
        return;
    }
    // The dispatcher is picked now, on the calling thread, because the answer may arrive on
    // another one. The callback carries only the pointer, so the dispatcher must still exist when
    // the player answers.
    platform::engine::Dispatcher* dispatcher = Installed().mainThread;
    if (!dispatcher && platform::engine::Loop::Current()) {
        dispatcher = &platform::engine::Loop::Current()->GetDispatcher();
    }
    if (!dispatcher) {
        Log::Error("AppTracking has no main thread to receive the tracking answer on");
        return;
    }
    // The system may answer on a thread of its own.
    permission->RequestAuthorization([dispatcher](AppTrackingStatus answer) {
        dispatcher->Post([answer] { ApplySystemAnswer(answer); });
    });
}

}  // namespace services::ads
