#pragma once
// OfferShopCard: an Offer package's card (namespace features::shop::ShopV2) with two icon
// rules: "special-offer-1" of Type "chips" shows no icon, and a "rudevavJoker" package with an
// IconSlug shows its icon at 0.656 of its size.
//
// Rules: main thread only.

#include "features/shop/shopv2/ShopCard.h"

namespace features::shop::ShopV2 {

class OfferShopCard : public ShopCard {
public:
    static constexpr double JokerIconScale = 0.656;

    void Initialize(const CardInitData& init) override;
    // Both rules again; nothing calls it but the set-up.
    void HandleCustomOfferCards();
};

}  // namespace features::shop::ShopV2
