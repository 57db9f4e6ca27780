#pragma once
// UnlockAchievementNotification: the toast of a finished achievement or stage (namespace
// features::profile::Achievements), drawn by "achievements/Prefabs/UnlockAchievementNotification"
// (UnlockAchievementNotificationPrefab at its root) for 6 seconds.
//
//   notifications.ShowNotification(std::make_shared<UnlockAchievementNotification>(record));
//
// Data: "achievementData" (AchievementPtr).
//
// Rules: main thread only.

#include <string_view>

#include "core/scenes/Notification.h"
#include "features/profile/achievements/AchievementsDataController.h"

namespace features::profile::Achievements {

class UnlockAchievementNotification : public core::scenes::NotificationBase {
public:
    static constexpr std::string_view Address =
        "achievements/Prefabs/UnlockAchievementNotification";
    static constexpr float Seconds = 6;

    explicit UnlockAchievementNotification(const AchievementPtr& achievement);
};

}  // namespace features::profile::Achievements
