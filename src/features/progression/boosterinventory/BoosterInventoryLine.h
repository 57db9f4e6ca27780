#pragma once
// BoosterInventoryLine: "Booster display: <type> x<multiplier>, <n> spins" (or "sale",
// "none") whenever the first active-booster display shows something new, and
// "Booster inventory | <type>: x2 active 10, x3 open 5, x5 none | ..." whenever the rows of an
// open inventory are built or change (regular rows from the top, then the special row by type).

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::progression::BoosterInventoryV2 {

class BoosterInventoryLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    void UpdateDisplay();
    void UpdateInventory();

    ui::player::LastLine _lastDisplay;
    ui::player::LastLine _lastInventory;
};

}  // namespace features::progression::BoosterInventoryV2
