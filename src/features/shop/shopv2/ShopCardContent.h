#pragma once
// The compiled-in shop card templates (namespace features::shop::ShopV2): one per card size,
// with every part a card reads (pictures, texts, badge, flag, buy button and the secondaries
// of its size). The shop scene copies them per package; spins cards carry spins secondaries.

#include "core/network/requests/shop/ShopInitDataResponse.h"

namespace platform::engine {
class Object;
}

namespace features::shop::ShopV2 {

class ShopCard;

enum class SecondariesKind { Plain, Text, Spins };

// Fills root as a card of that size; Small cards always get small secondaries.
ShopCard& BuildShopCard(platform::engine::Object& root,
                        core::network::ShopInitDataResponse::PackData::ShopCardSize size,
                        SecondariesKind secondaries = SecondariesKind::Plain);

// One extra of the secondaries.
void BuildCardExtraIcon(platform::engine::Object& root);

}  // namespace features::shop::ShopV2
