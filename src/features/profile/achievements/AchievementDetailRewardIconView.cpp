/*
 * Fills one reward row: the reward itself, a title that depends on the unlock stage, and for
 * cosmetics a translated group name in place of the amount.
 */
#include "features/profile/achievements/AchievementDetailRewardIconView.h"

#include <string>

#include "core/l10n/LocalizationManager.h"
#include "features/profile/achievements/AchievementsModel.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::profile::Achievements {

void AchievementDetailRewardIconView::SetReward(const core::data::RewardHelper::Reward& reward,
                                                std::int32_t unlockStage) {
    auto* item = rewardItem.Get();
    if (item) {
        item->SetReward(reward);
    }
    if (auto* title = rewardTitle.Get()) {
        if (unlockStage != 0) {
            title->SetTranslationSlug("achievements.details_stage_reward");
            title->SetReplacements("number", std::to_string(unlockStage), "", "");
        } else {
            title->SetTranslationSlug("achievements.details_total_num_of");
        }
    }
    const auto& record = reward.SerializedReward();
    // Runs after SetReward on the item, so the group name replaces the amount text set there.
    // Other rewards keep theirs.
    if (!item || reward.Key() != "cosmetic" || !record || record->Path.empty()) {
        return;
    }
    auto* localization = core::l10n::LocalizationManager::Running();
    // A path "Hats" gives the key "cosmetics.type_hats"; without a running localization manager
    // the key itself is shown.
    const std::string key = "cosmetics.type_" + LowerSlug(record->Path);
    item->SetAmountText(localization ? localization->GetTranslatedText(key) : key);
}

}  // namespace features::profile::Achievements
