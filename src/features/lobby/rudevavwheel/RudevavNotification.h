#pragma once
// RudevavNotification: the toast of another player's rudevav win (namespace
// features::lobby::RudevavWheel), drawn by "notifications/prefabs/rudevav notification"
// (RudevavNotificationView at its root).
//
//   notifications.ShowNotification(std::make_shared<RudevavNotification>("Mia", game, 5000));
//
// Data: "userName" (std::string), "game" (std::shared_ptr<Data::Game>), "winAmount"
// (std::int64_t).
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/scenes/Notification.h"

namespace core::data::Data {
class Game;
}

namespace features::lobby::RudevavWheel {

class RudevavNotification : public core::scenes::NotificationBase {
public:
    static constexpr std::string_view Address = "notifications/prefabs/rudevav notification";
    static constexpr std::string_view UserNameKey = "userName";
    static constexpr std::string_view GameKey = "game";
    static constexpr std::string_view WinAmountKey = "winAmount";

    RudevavNotification(std::string userName, std::shared_ptr<core::data::Data::Game> game,
                        std::int64_t winAmount);
};

}  // namespace features::lobby::RudevavWheel
