/*
 * Puts the shop's tier badge into one of two states, taken from the loyalty feature's current
 * level and benefits. Fill hides the tier parts first and then either stops there or swaps the
 * default icon for them.
 */
#include "features/progression/loyalty/ShopLoyalty.h"

#include <string>

#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyNumbers.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::progression::Loyalty {

void ShopLoyalty::Fill() {
    platform::engine::Object* bonusHolder = bonusTxt ? &bonusTxt->GetObject() : nullptr;
    // Both tier parts go off before the feature is asked, so a missing feature or level 0 leaves
    // them hidden and the default icon untouched.
    if (icon) {
        icon->GetObject().SetActive(false);
    }
    if (bonusHolder) {
        bonusHolder->SetActive(false);
    }
    const auto* feature = Feature::Instance();
    if (!feature || feature->Level() == 0) {
        return;
    }
    if (defaultIcon) {
        defaultIcon->SetActive(false);
    }
    if (bonusHolder) {
        bonusHolder->SetActive(true);
        bonusTxt->SetReplacements(
            "amount", std::to_string(ShopBonusPercent(feature->Benefits().ShopBonus)) + "%", "",
            "");
    }
    if (icon) {
        icon->GetObject().SetActive(true);
        icon->SetAddress(feature->LevelIconAddress());
    }
}

void ShopLoyalty::OnTap() {
    Feature::OpenOverview();
}

}  // namespace features::progression::Loyalty
