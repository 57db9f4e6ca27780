#pragma once
// TrophyShopListLine: "Trophy shop: <title> (<n>x) | ... | ends in 2 d 03:04:05" once the open
// shop has built its cards and whenever the list changes (the stock only for a limited item,
// "sold out" when none is left).

#include <cstdint>
#include <string>
#include <vector>

#include "features/progression/trophyshop/TrophyShopData.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::progression::TrophyShop {

class TrophyShopListLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static std::string Text(const std::vector<Info>& items, std::int64_t secondsLeft);

private:
    ui::player::LastLine _last;
};

}  // namespace features::progression::TrophyShop
