#pragma once
// CollectedSuitcasesNotification: the toast of a suitcase collected (namespace
// features::minigames::RichSpoils), drawn by "richspoils/notification/Notification"
// (CollectedNotificationPrefab at its root). Data: "amount" and "max" (int).
//
// Rules: main thread only.

#include <string_view>

#include "core/scenes/Notification.h"

namespace features::minigames::RichSpoils {

class CollectedSuitcasesNotification : public core::scenes::NotificationBase {
public:
    static constexpr std::string_view AmountKey = "amount";
    static constexpr std::string_view MaxKey = "max";

    CollectedSuitcasesNotification(int amount, int max);
};

}  // namespace features::minigames::RichSpoils
