/*
 * Applies icon rules for particular packages after the base set-up, so that they override the icon
 * state it leaves.
 */
#include "features/shop/shopv2/OfferShopCard.h"

#include "platform/engine/Object.h"
#include "ui/RemoteImage.h"

namespace features::shop::ShopV2 {

void OfferShopCard::Initialize(const CardInitData& init) {
    ShopCard::Initialize(init);
    HandleCustomOfferCards();
}

void OfferShopCard::HandleCustomOfferCards() {
    auto* icon = cardIcon.Get();
    if (!icon) {
        return;
    }
    // The two tests ask for different Types, so at most one rule applies to a package.
    if (_data.Id == "special-offer-1" && _data.Type == "chips") {
        icon->GetObject().SetActive(false);
    }
    if (_data.Type == "rudevavJoker" && !_data.IconSlug.empty()) {
        icon->GetObject().GetTransform().SetLocalScale({JokerIconScale, JokerIconScale, 1});
    }
}

}  // namespace features::shop::ShopV2
