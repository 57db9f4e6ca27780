#pragma once
// AppTracking: the player's choice whether the app may track them, shown as a switch in the
// lobby's side menu, with an event for listeners when it changes. Nothing else reads it:
// tracking events are sent whatever it is.
//
//   AppTracking::SetServices({&settingsStore, &permission, &loop.GetDispatcher()});
//   if (AppTracking::Status() == AppTracking::TrackingStatus::Authorized) ...
//   AppTracking::SetStatus(AppTracking::TrackingStatus::Rejected);   // stores 0, raises
//
// The choice is the settings-store integer "appTrackingAllowed" (its integer slot, written at
// once): 1 or absent reads Authorized, anything else Rejected; Status is never Pending.
// Setting the current status does nothing; setting Pending stores nothing and logs the error
// "Can't set AppTracking.Status back to 'Pending'. Chose 'Authorized' or 'Rejected'."
// Without a settings store the status reads Authorized and a change is refused with an error.
//
// RequestTrackingAuthorization does nothing on Android and the desktop. On an iPhone it asks
// the system once, while the system's status is not determined yet; the player's answer
// (handed to the main thread) becomes the stored choice: authorised -> Authorized, denied or
// restricted -> Rejected.
//
// Rules: main thread only; the services must outlive their use.

#include <string_view>

#include "platform/engine/Event.h"

namespace platform::device {
class IAppTrackingPermission;
}
namespace platform::engine {
class Dispatcher;
}
namespace platform::storage {
class SettingsStore;
}

namespace services::ads {

struct AppTrackingServices {
    platform::storage::SettingsStore* settingsStore = nullptr;
    // The system's tracking prompt (iPhone).
    platform::device::IAppTrackingPermission* permission = nullptr;
    // Where the prompt's answer is handed to the main thread; the current loop's.
    platform::engine::Dispatcher* mainThread = nullptr;
};

class AppTracking {
public:
    enum class TrackingStatus { Pending = 0, Authorized = 1, Rejected = 2 };

    static constexpr std::string_view kAllowedKey = "appTrackingAllowed";

    static inline platform::engine::Event<TrackingStatus> TrackingStatusChanged;

    static TrackingStatus Status();
    static void SetStatus(TrackingStatus status);
    static void RequestTrackingAuthorization();

    static void SetServices(AppTrackingServices services);
    static const AppTrackingServices& Services();
};

}  // namespace services::ads
