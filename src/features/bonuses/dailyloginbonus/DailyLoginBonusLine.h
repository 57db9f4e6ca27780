#pragma once
// DailyLoginBonusLine: "Daily bonus v1: day <n> | collectable <day>" (or "| nothing
// collectable"), then "| missed <day>, unlock <price> jokers", "| subscriber day <day>" and
// "| broken chain" where they hold, whenever an open main layer has new data to show.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::bonuses::DailyLoginBonus {

class DailyLoginBonusLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    // Empty while no main layer is open.
    ui::player::LastLine _last;
};

}  // namespace features::bonuses::DailyLoginBonus
