#pragma once
// ChipOlympLine: "Win ladder: target <amount> | climb-down <n>%" while the ladder's game
// teaser stands beside a running game with its ladder answer, once per change.
//
// Rules: main thread only.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::leagues::ChipOlymp {

class ChipOlympLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::leagues::ChipOlymp
