/*
 * Hands a reward to its item view, then replaces the amount text for two kinds of key.
 */
#include "features/calendars/pluscalendar/RewardRow.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "ui/RewardItem.h"

namespace features::calendars::PlusCalendar {

void RewardRow::Initialize(const core::data::SerializedReward& reward) {
    if (!rewardItem) {
        return;
    }
    const auto shown = core::data::RewardHelper::ToReward(reward);
    rewardItem->SetReward(shown);
    const std::string& key = shown.Key();
    // Runs after SetReward so that this text is set last. The match is exact, and without a
    // running localization manager the text from SetReward stays.
    if (key == "freespins") {
        if (auto* l10n = core::l10n::LocalizationManager::Running()) {
            rewardItem->SetAmountText(l10n->GetTranslatedText(
                "rewards.booster_spins",
                core::l10n::TextReplacement("amount", std::to_string(shown.Amount()))));
        }
    } else if (key.find("matchthree") != std::string::npos) {
        rewardItem->SetAmountText(shown.Value());
    }
}

}  // namespace features::calendars::PlusCalendar
