#pragma once
// TrophyShopLine: "Trophies: 1 200 | gems 35" once the balances are known and at each change.

#include <cstdint>
#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::progression::TrophyShop {

class TrophyShopLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // The line for the two balances (thousands grouped by blanks).
    static std::string Text(std::int64_t trophies, std::int64_t gems);

private:
    ui::player::LastLine _last;
};

}  // namespace features::progression::TrophyShop
