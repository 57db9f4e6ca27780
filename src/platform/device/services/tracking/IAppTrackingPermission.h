#pragma once
// The operating system's app-tracking permission: a status, and a request that shows the
// system prompt while the player has not decided yet.
//
//   tracking.RequestAuthorization([](AppTrackingStatus status) { ... });
//
// Rules: calls from the main thread; the answer arrives on the main thread in a later frame.

#include <functional>
#include <string_view>

#include "platform/engine/EnumTraits.h"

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

template <>
struct platform::engine::EnumTraits<platform::device::AppTrackingStatus> {
    using enum platform::device::AppTrackingStatus;
    static constexpr std::array<EnumEntry<platform::device::AppTrackingStatus>, 4> entries{{
        {NotDetermined, "NotDetermined"},
        {Restricted, "Restricted"},
        {Denied, "Denied"},
        {Authorized, "Authorized"},
    }};
};
