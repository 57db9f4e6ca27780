#pragma once
// GemShopLine: "Gem shop: <n> gems | <item> <price> [sold out | locked | too few gems | Nx],
// ..." while the gem shop popup is open, whenever its items or the balance change (not for the
// countdown). Nx is the number of a limited item still available.

#include <string>
#include <vector>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::profile::Achievements {

class ShopItemPrefab;

class GemShopLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static std::string Text(std::int64_t gems, const std::vector<ShopItemPrefab*>& items);

private:
    ui::player::LastLine _last;
};

}  // namespace features::profile::Achievements
