/*
 * Fills the two labels, each only if set; an amount of 1500 reads "+1500", without grouping.
 */
#include "features/shop/bailout/BailoutReward.h"

#include <string>

#include "foundation/assets/SkinableText.h"

namespace features::shop::Bailout {

void BailoutReward::SetText(const RewardData& reward) {
    if (amountTxt) {
        amountTxt->SetText("+" + std::to_string(reward.Amount()));
    }
    if (nameTxt) {
        nameTxt->SetText(reward.Name());
    }
}

}  // namespace features::shop::Bailout
