#pragma once
// WheelSpinLine: "Fortune wheel spin: token r1 | field 4 of 10 | won 500 000 chips" when the
// open wheel scene's reel has stopped on its prize.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::collection::VovedaroWheel {

class WheelSpinLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::collection::VovedaroWheel
