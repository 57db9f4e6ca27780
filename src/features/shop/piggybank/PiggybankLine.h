#pragma once
// PiggybankLine: what a player sees of the piggy bank. "Piggy bank: stage 2 40% | theme
// default" after every change of the teasers' values or the theme, and "Piggy bank: cracked
// stage 1 | 500 000 Chips" when an open main scene shows a cracked stage's reward.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::shop::Piggybank {

class PiggybankLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _teaser;
    ui::player::LastLine _cracked;
};

}  // namespace features::shop::Piggybank
