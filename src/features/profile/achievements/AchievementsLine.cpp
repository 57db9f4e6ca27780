/*
 * Builds a one-line summary of rank, points and collectable achievements from the running
 * feature's controller on each Update, and writes it only when the text differs from the last one.
 */
#include "features/profile/achievements/AchievementsLine.h"

#include <set>
#include <string>

#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/AchievementsFeature.h"

namespace features::profile::Achievements {

int AchievementsLine::ToCollect(const AchievementsDataController& controller) {
    int count = 0;
    for (const auto& [id, achievement] : controller.AchievementRecords()) {
        count += achievement->HasOpenRewards() ? 1 : 0;
    }
    const auto& overview = controller.UserOverviewData;
    if (!overview || !overview->HotTopics) {
        return count;
    }
    std::set<std::string> seen;
    for (const auto& achievement : *overview->HotTopics) {
        const auto id = achievement.AchievementDictId();
        // The order of the tests matters: a recorded id was already counted above, and the first
        // featured entry of an id decides for its repeats. With two collectable records and open
        // featured entries A (recorded), B and B, the result is 3.
        if (!controller.GetAchievementData(id) && seen.insert(id).second &&
            achievement.HasOpenRewards()) {
            ++count;
        }
    }
    return count;
}

void AchievementsLine::Update() {
    const auto* feature = Feature::Instance();
    const auto* controller = feature ? feature->DataController() : nullptr;
    if (!controller || !controller->UserOverviewData) {
        return;
    }
    const auto& user = controller->UserData;
    // The whole text serves as the change key, so a move in any one figure writes a new line.
    if (_last.Changed("rank " + std::to_string(user.Rank) + " | " +
                      std::to_string(user.AchievementPoints) + " / " +
                      std::to_string(user.RankNextPoints) + " points | " +
                      std::to_string(ToCollect(*controller)) + " to collect")) {
        WriteLine("Achievements: " + _last.Last());
    }
}

}  // namespace features::profile::Achievements
