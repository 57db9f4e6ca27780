/*
 * Fills the next-reward panel from a single reward, writing to those of its three labels that are
 * set.
 */
#include "features/bonuses/dailyloginbonusv2/NextReward.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace features::bonuses::DailyLoginBonusV2 {

void NextReward::Initialize(const DailyReward& reward) {
    // The joker replacement comes first, so the stored reward, the amount and the name agree; the
    // title needs just the day.
    _reward = WithJokerShownAsRudevavJoker(reward);
    GetObject().SetName("Next Reward " + std::to_string(_reward.Index));
    if (titleTxt) {
        titleTxt->SetReplacements("amount", std::to_string(_reward.Index), "", "");
    }
    const auto shown = core::data::RewardHelper::ToReward(_reward.Reward);
    if (amountTxt) {
        amountTxt->SetText(shown.AmountText());
    }
    if (nameTxt) {
        nameTxt->SetText(shown.Name());
    }
}

}  // namespace features::bonuses::DailyLoginBonusV2
