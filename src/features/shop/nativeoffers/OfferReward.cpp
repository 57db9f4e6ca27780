/*
 * Adapts reward texts for the offers, one class by editing what its base wrote and the other by
 * composing the whole line itself.
 */
#include "features/shop/nativeoffers/OfferReward.h"

#include <string>

#include "foundation/assets/SkinableText.h"

namespace features::shop::NativeOffers {

void OfferReward::SetText(const RewardData& reward) {
    // The base goes first because its amount label is read back below to get the prefix.
    ui::RewardItem::SetText(reward);
    if (amount) {
        amount->SetText("+" + amount->GetText());
    }
}

void OfferItem::SetText(const RewardData& reward) {
    if (!nameTxt) {
        return;
    }
    const std::string amountText = reward.AmountText();
    nameTxt->SetText(amountText.empty() || amountText == "0" ? reward.Name()
                                                             : reward.Name() + " " + amountText);
}

}  // namespace features::shop::NativeOffers
