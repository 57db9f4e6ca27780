#pragma once
// MyRudevavNotification: the toast of another player's personal-rudevav win (namespace
// features::leagues::MyRudevav), drawn by "myrudevav/notifications/myrudevav notification"
// (MyRudevavNotificationPrefab at its root).
//
// Data: "userName" (std::string), "hits" (std::int32_t), "winAmount" (std::int64_t); each only
// when the broadcast carried it.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/scenes/Notification.h"

namespace features::leagues::MyRudevav {

class MyRudevavNotification : public core::scenes::NotificationBase {
public:
    static constexpr std::string_view Address = "myrudevav/notifications/myrudevav notification";
    static constexpr std::string_view UserNameKey = "userName";
    static constexpr std::string_view HitsKey = "hits";
    static constexpr std::string_view WinAmountKey = "winAmount";

    MyRudevavNotification(const std::optional<std::string>& userName,
                          std::optional<std::int32_t> hits, std::optional<std::int64_t> winAmount);
};

}  // namespace features::leagues::MyRudevav
