#pragma once
// The compiled-in shop card templates (namespace features::shop::ShopV2): one per card size,
// with every part a card reads (pictures, texts, badge, flag, buy button and the secondaries
// of its size). The shop scene copies them per package; spins cards carry spins secondaries.

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "features/shop/shopv2/CardKind.h"

namespace platform::engine {
class Object;
}

namespace features::shop::ShopV2 {

class ShopCard;

// Fills root as a card of that size and kind; Small cards always get small secondaries,
// spins cards spins secondaries and subscription cards text secondaries.
ShopCard& BuildShopCard(platform::engine::Object& root,
                        core::network::ShopInitDataResponse::PackData::ShopCardSize size,
                        CardKind kind = CardKind::Regular);

// One extra of the secondaries.
void BuildCardExtraIcon(platform::engine::Object& root);

}  // namespace features::shop::ShopV2
