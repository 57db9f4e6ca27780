#pragma once
// The operating system's app-tracking permission: a status, and a request that shows the
// system prompt while the player has not decided yet.
//
//   tracking.RequestAuthorization([](AppTrackingStatus status) { ... });
//
// Rules: calls from the main thread; the answer arrives on the main thread in a later frame.

#include <functional>
#include <string_view>

namespace platform::device {

enum class AppTrackingStatus { NotDetermined, Restricted, Denied, Authorized };

std::string_view AppTrackingStatusName(AppTrackingStatus status);

class IAppTrackingPermission {
public:
    virtual ~IAppTrackingPermission() = default;
    virtual AppTrackingStatus Status() const = 0;
    virtual void RequestAuthorization(std::function<void(AppTrackingStatus)> onAnswer) = 0;
};

}  // namespace platform::device
