/*
 * Fills the loyalty lock popup: minLevel serves as the tier number for both the name and the icon
 * lookup, and a widget that is not set is skipped.
 */
#include "features/lobby/locks/SlotLoyaltyLockedScene.h"

#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

void SlotLoyaltyLockedScene::ShowLock(int minLevel) {
    using progression::Loyalty::Feature;
    if (statusNeeded) {
        statusNeeded->SetReplacements("status", Feature::GetLoyaltyLevelName(minLevel), "", "");
    }
    if (loyaltyIcon) {
        loyaltyIcon->SetAddress(Feature::GetLoyaltyLevelIconAddress(minLevel));
    }
}

}  // namespace features::lobby
