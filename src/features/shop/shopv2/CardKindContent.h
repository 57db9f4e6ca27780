#pragma once
// The parts of the card kinds' templates (namespace features::shop::ShopV2): which card
// component a kind's template carries, and the buttons and texts only that kind has.

#include "features/shop/shopv2/CardKind.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}

namespace features::shop::ShopV2 {

class ShopCard;

// The kind's card component on root.
ShopCard& AddCardOfKind(platform::engine::Object& root, CardKind kind);
// The kind's own parts under the card's animated child, of the card's extent.
void AddKindParts(platform::engine::Object& animated, ShopCard& card, CardKind kind,
                  platform::engine::Vector2 extent);

}  // namespace features::shop::ShopV2
