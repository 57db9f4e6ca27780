#pragma once
// SmallTilesHolder: the holder that stacks a category's Small shop cards two by two (namespace
// features::shop::ShopV2). Clear first: it drops the placeholders of its template (or the cards
// it holds); Insert refuses a card that is not Small, one more than _max, and one already in.
//
// Rules: main thread only.

#include <set>

#include "platform/engine/Component.h"

namespace features::shop::ShopV2 {

class ShopCard;

class SmallTilesHolder : public platform::engine::Component {
public:
    static constexpr int DefaultMax = 2;

    bool IsFull() const { return static_cast<int>(_cards.size()) >= _max; }
    void Insert(ShopCard& card);
    void Clear();
    const std::set<ShopCard*>& Cards() const { return _cards; }
    void SetCards(std::set<ShopCard*> cards) { _cards = std::move(cards); }

private:
    int _max = DefaultMax;
    std::set<ShopCard*> _cards;
};

}  // namespace features::shop::ShopV2
