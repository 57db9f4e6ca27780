#pragma once
// NativeOfferShopCard: an Offer package that the backend shows as a server-side offer
// (namespace features::shop::ShopV2): no struck-through amount and no badge; a tap on its
// button triggers the offer (ItemSlug) at once, offers unblocked first, and the backend then
// pushes the offer itself.
//
// Rules: main thread only.

#include <string>

#include "features/shop/shopv2/ShopCard.h"

namespace features::shop::ShopV2 {

class NativeOfferShopCard : public ShopCard {
public:
    void Initialize(const CardInitData& init) override;
    // Bound to the card's button in its template.
    void TriggerOffer();
    const std::string& OfferSlug() const { return _offerSlug; }

private:
    std::string _offerSlug;
};

}  // namespace features::shop::ShopV2
