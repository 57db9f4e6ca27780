#pragma once
// RamsesBugLine: the wall event in the player view, each line once per change:
//   "Wall: 3/3 bugs | 57%"                       the bugs and the progress to the next one
//   "Wall: risk bet 100 000 (10%) | max win 1 000 000"   a confirmed risk bet
//   "Wall: placed 3, 1, 5"                       the positions a play sent
//   "Wall: replay 3 paths | 143 frames | 6 hits | won 250 000"   the win of a replay

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::RamsesBug {

class RamsesBugLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _state;
    ui::player::LastLine _bet;
    ui::player::LastLine _placed;
    ui::player::LastLine _replay;
};

}  // namespace features::minigames::RamsesBug
