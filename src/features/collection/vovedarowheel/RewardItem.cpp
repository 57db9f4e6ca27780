/*
 * Fills the icon and the labels from one reward, taking the picture's address from the feature and
 * the texts from the reward itself.
 */
#include "features/collection/vovedarowheel/RewardItem.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::collection::VovedaroWheel {

void RewardItem::SetImage(const RewardData& reward) {
    if (auto* image = Icon()) {
        image->SetAddress(Feature::GetWheelRewardAddress(reward));
    }
}

void RewardItem::SetText(const RewardData& reward) {
    // Both labels are optional: they start as null, and a template that leaves one unset simply
    // shows no such text.
    if (amount) {
        amount->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(reward.Amount(), false, true, false));
    }
    if (itemName) {
        itemName->SetText(reward.Name());
    }
}

}  // namespace features::collection::VovedaroWheel
