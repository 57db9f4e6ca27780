/*
 * Fills the inherited prefab address, display time and data map; the achievement is stored under
 * the key that UnlockAchievementNotificationPrefab::SetupPrefab reads.
 */
#include "features/profile/achievements/UnlockAchievementNotification.h"

#include <string>

#include "features/profile/achievements/AchievementsFeature.h"

namespace features::profile::Achievements {

UnlockAchievementNotification::UnlockAchievementNotification(const AchievementPtr& achievement) {
    PrefabAddress = std::string(Address);
    DisplayTime = Seconds;
    Data.emplace(std::string(Feature::AchievementDataKey), achievement);
}

}  // namespace features::profile::Achievements
