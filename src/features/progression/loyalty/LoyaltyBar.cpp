/*
 * Ties the bar's clicks and the loyalty feature's updates to scoped subscriptions on waking, and
 * redraws the icon and status name from the current tier. Each fill starts from the no-status look
 * and replaces it only for a tier that has an icon. Destruction drops the subscriptions, since two
 * of the callbacks hold the bare component pointer.
 */
#include "features/progression/loyalty/LoyaltyBar.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyStatus.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "ui/Popup.h"

namespace features::progression::Loyalty {

void LoyaltyBar::Awake() {
    if (infoHitArea) {
        _info = infoHitArea->OnClick.SubscribeScoped([this] {
            if (infoPopUp) {
                infoPopUp->Toggle();
            }
        });
    }
    if (loyaltyIconHitArea) {
        _icon = loyaltyIconHitArea->OnClick.SubscribeScoped([] { Feature::OpenOverview(); });
    }
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { Fill(); });
    }
    // Runs even without a feature; the bar then shows tier 0.
    Fill();
}

void LoyaltyBar::OnDestroy() {
    _updated.Reset();
    _info.Reset();
    _icon.Reset();
}

void LoyaltyBar::Fill() {
    const auto* feature = Feature::Instance();
    const int tier = feature ? feature->Level() : 0;
    if (loyaltyIcon) {
        loyaltyIcon->GetObject().SetActive(false);
    }
    if (noneLoyaltyLevelIcon) {
        noneLoyaltyLevelIcon->SetActive(true);
    }
    // TierCount is 9, so tiers 1 to 8 show their own icon; tier 0 or a value such as 9 keeps the
    // no-status icon set above.
    if (tier >= 1 && tier < TierCount) {
        if (noneLoyaltyLevelIcon) {
            noneLoyaltyLevelIcon->SetActive(false);
        }
        if (loyaltyIcon) {
            loyaltyIcon->SetAddress(Feature::GetLoyaltyLevelIconAddress(tier));
            loyaltyIcon->GetObject().SetActive(true);
        }
    }
    if (loyaltyStatus) {
        core::l10n::CoreExtensionMethods::SetSlug(loyaltyStatus,
                                                  LoyaltyStatus::StatusNameSlug(tier));
    }
}

}  // namespace features::progression::Loyalty
