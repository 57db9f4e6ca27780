#pragma once
// ScratchCardLine: "Scratch card: chips | REVEAL1 | 3 of 9 turned" whenever an open card
// scene's card or its turned tiles change.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::bonuses::ThreeLuckySymbols {

class ScratchCardLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::bonuses::ThreeLuckySymbols
