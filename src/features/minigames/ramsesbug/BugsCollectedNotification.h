#pragma once
// BugsCollectedNotification: the toast of a new bug (namespace features::minigames::RamsesBug),
// drawn by the template "ramsesbug/notification/Notification" (BugsCollectedNotificationPrefab)
// for the service's default time. Data: "bugsCollected" and "bugsNeeded" (int).

#include <string_view>

#include "core/scenes/Notification.h"

namespace features::minigames::RamsesBug {

class BugsCollectedNotification : public core::scenes::NotificationBase {
public:
    static constexpr std::string_view Address = "ramsesbug/notification/Notification";
    static constexpr std::string_view CollectedKey = "bugsCollected";
    static constexpr std::string_view NeededKey = "bugsNeeded";

    BugsCollectedNotification(int bugsCollected, int bugsNeeded);
};

}  // namespace features::minigames::RamsesBug
