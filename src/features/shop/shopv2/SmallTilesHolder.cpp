/*
 * Keeps a bounded set of Small cards as children of its own object. Insert checks size, room and
 * duplicates in that order, and a refused card is logged and keeps its parent. Clear destroys the
 * card objects themselves, so pointers to them must not be used afterwards.
 */
#include "features/shop/shopv2/SmallTilesHolder.h"

#include <string>

#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"

namespace features::shop::ShopV2 {

void SmallTilesHolder::Insert(ShopCard& card) {
    if (card.size != ShopCard::CardSize::Small) {
        foundation::Log::Error("Cannot insert a not small card inside the holder", LogChannelName);
        return;
    }
    // With the default _max of 2, the third card is refused.
    if (IsFull()) {
        foundation::Log::Error(
            "Holder is full, cannot insert more than " + std::to_string(_max) + " cards",
            LogChannelName);
        return;
    }
    if (_cards.contains(&card)) {
        foundation::Log::Error("Cannot insert a card twice", LogChannelName);
        return;
    }
    _cards.insert(&card);
    card.GetObject().SetParent(&GetObject(), false);
}

void SmallTilesHolder::Clear() {
    // An empty set means no card was inserted yet, so the children are what the template brought
    // along.
    if (_cards.empty()) {
        for (auto* child : GetObject().Children()) {
            platform::engine::Object::Destroy(*child);
        }
    } else {
        for (auto* card : _cards) {
            platform::engine::Object::Destroy(card->GetObject());
        }
    }
    _cards.clear();
}

}  // namespace features::shop::ShopV2
