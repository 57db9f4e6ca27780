#pragma once
// CardKind: which card the shop builds for a package (namespace features::shop::ShopV2), and
// which packages it shows at all.
//
//   if (IsShownItem(pack, iphone, highroller)) {
//       if (auto kind = ChooseCardKind(pack, ShopCategory::Chips)) { ... }
//   }

#include <optional>
#include <string_view>

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "features/shop/shopv2/ShopCategory.h"

namespace features::shop::ShopV2 {

enum class CardKind {
    Bonus,
    Spins,
    NativeOffer,
    Offer,
    Regular,
    Highroller,
    Emitter,
    Subscription
};

// "bonus", "spins", "native-offer", "offer", "regular", "highroller", "emitter",
// "subscription".
std::string_view ToString(CardKind kind);

// Bonus anywhere; everything else in the Spins category is a spins card; otherwise by
// sub-type. None for a sub-type without a card (Spins outside the Spins category).
std::optional<CardKind> ChooseCardKind(const core::network::ShopInitDataResponse::PackData& pack,
                                       ShopCategory category);

// Never "do-it-yourself"; on an iPhone no Subscription and no IosAbsence package; high-roller
// packages only for high rollers, except "highroller_loyaltypoints".
bool IsShownItem(const core::network::ShopInitDataResponse::PackData& pack, bool iphone,
                 bool highroller);

// The subscription's kind as the package type the cards and sale marks compare:
// "dlb-chips" "chips", "dlb-joker" "rudevavJoker", else the type unchanged.
void RewriteSubscriptionType(core::network::ShopInitDataResponse::PackData& pack);

}  // namespace features::shop::ShopV2
