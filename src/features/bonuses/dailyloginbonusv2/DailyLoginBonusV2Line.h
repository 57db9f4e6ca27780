#pragma once
// DailyLoginBonusV2Line: "Daily bonus v2: day <n> | collectable <day>: <amount> | multiplier
// possible" (or "| nothing collectable", "| multiplier not reachable") whenever an open main
// scene shows new data, e.g. after its collection.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::bonuses::DailyLoginBonusV2 {

class DailyLoginBonusV2Line : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    // Empty while no main scene shows data.
    ui::player::LastLine _last;
};

}  // namespace features::bonuses::DailyLoginBonusV2
