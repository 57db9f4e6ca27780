/*
 * Shows one reward in its item and replaces the amount text for two kinds of reward.
 */
#include "features/shop/pluslayer/RewardRow.h"

#include "core/data/RewardHelper.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "ui/RewardItem.h"

namespace features::shop::PlusLayer {

void RewardRow::Initialize(const core::data::SerializedReward& reward) {
    auto* item = rewardItem.Get();
    if (!item) {
        return;
    }
    const auto shown = core::data::RewardHelper::ToReward(reward);
    item->SetReward(shown);
    const std::string& key = shown.Key();
    // Without a running localization manager the item keeps what SetReward gave it. The
    // match-three test below accepts the word anywhere in the key, while this one needs the whole
    // key.
    if (key == "freespins") {
        if (auto* l10n = core::l10n::LocalizationManager::Running()) {
            item->SetAmountText(l10n->GetTranslatedText(
                "rewards.booster_spins", core::l10n::TextReplacement("amount", reward.Amount)));
        }
    } else if (key.find("matchthree") != std::string::npos) {
        item->SetAmountText(reward.Amount);
    }
}

}  // namespace features::shop::PlusLayer
