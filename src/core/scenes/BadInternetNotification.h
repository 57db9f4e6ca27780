#pragma once
// BadInternetNotification: the toast the API manager shows when a call that retries bad
// connections has failed to connect a second time (namespace core::network). It only names
// its template and time on screen; the template (compiled-in content) says "Bad connection".
//
//   notifications.ShowNotification(std::make_shared<BadInternetNotification>());
//
// Rules: main thread only, like every toast.

#include <string>
#include <string_view>

#include "core/scenes/Notification.h"

namespace core::network {

class BadInternetNotification : public core::scenes::NotificationBase {
public:
    static constexpr std::string_view Address = "notifications/prefabs/Bad Internet Notification";
    static constexpr float Seconds = 10;

    BadInternetNotification() {
        PrefabAddress = std::string(Address);
        DisplayTime = Seconds;
    }
};

}  // namespace core::network
