#pragma once
// XmasLotteryLine: what the lottery's open scene shows: "Xmas lottery: 12 raffle items" (the
// main scene), "Xmas lottery: lose | groups 1 2 3" (the ids of the lose scene's filled group
// views), "Xmas lottery: win" and "Xmas lottery: equip the collected items?" (the equip popup).

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::XmasLottery {

class XmasLotteryLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::minigames::XmasLottery
