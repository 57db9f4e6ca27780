/*
 * Binds a buy button to one price point and controls when it and its bonus badge appear.
 * Initialize prepares everything while leaving the button hidden, and PlayEnterAnimation reveals
 * it.
 */
#include "features/shop/nativeoffers/BuyOfferButton.h"

#include <string>

#include "features/shop/nativeoffers/OfferTexts.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "ui/layout/ImageFX.h"

namespace features::shop::NativeOffers {

void BuyOfferButton::Initialize(const PricePointData& pricePointData) {
    SetBaseData(pricePointData.PriceMobile, pricePointData.UniqueOfferId,
                pricePointData.ShoppingCartId);
    const std::int32_t total = pricePointData.Multipliers.Total();
    ShowBadge(total >= 1);
    // A total of 0 hides the badge and leaves its old text alone, while 1 shows "1" as the amount.
    if (total >= 1) {
        SetAmount(percentageTxt, std::to_string(total));
    }
    GetObject().SetActive(false);
}

void BuyOfferButton::PlayEnterAnimation() {
    GetObject().SetActive(true);
}

void BuyOfferButton::PlayBadgeAnimation() {
    if (!BadgeShown()) {
        return;
    }
    auto& object = badge->GetObject();
    auto* effect = object.GetComponent<ui::ImageFX>();
    (effect ? *effect : object.AddComponent<ui::ImageFX>()).Play();
}

void BuyOfferButton::ShowBadge(bool shown) {
    if (badge) {
        badge->GetObject().SetActive(shown);
    }
}

bool BuyOfferButton::BadgeShown() const {
    // Looks at the badge's own active flag, so a badge can count as shown while the button around
    // it is still hidden.
    return badge && badge->GetObject().ActiveSelf();
}

}  // namespace features::shop::NativeOffers
