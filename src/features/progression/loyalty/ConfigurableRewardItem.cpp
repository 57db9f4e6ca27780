/*
 * Overrides the two steps of the base reward view that choose the picture and write the texts.
 */
#include "features/progression/loyalty/ConfigurableRewardItem.h"

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::progression::Loyalty {

void ConfigurableRewardItem::SetImage(const RewardData& reward) {
    // All three conditions must hold; otherwise, also for chips without an icon, the base class
    // picks the image.
    if (replaceChipsIconWithSafe && reward.Key() == "chips" && icon) {
        icon->SetAddress(SafeImageAddress);
        return;
    }
    RewardPrefab::SetImage(reward);
}

void ConfigurableRewardItem::SetText(const RewardData& reward) {
    if (amount) {
        amount->SetText(shortAmount ? reward.AmountTextShort() : reward.AmountText());
    }
    if (itemName) {
        itemName->SetText(reward.Name());
    }
}

}  // namespace features::progression::Loyalty
