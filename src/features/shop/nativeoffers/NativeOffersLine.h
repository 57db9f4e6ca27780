#pragma once
// NativeOffersLine: what the headless player view shows of an open offer popup (namespace
// features::shop::NativeOffers), once the store knows the price of every price point:
//   "Offer: event-booster-2 | 1 490 000 Chips 0.99 EUR, 10 000 000 Chips 4.99 EUR"
// (the main good of each price point in offer order, with its store price; a card popup marks
// the best card with " (best)").

#include <string>
#include <vector>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::shop::NativeOffers {

class NativeOffersLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    // The popup followed and the goods of its price points, made once per popup (reading a
    // reward logs it).
    const void* _popup = nullptr;
    std::vector<std::string> _goods;
    ui::player::LastLine _last;
};

}  // namespace features::shop::NativeOffers
