#pragma once
// MagicBonusWheelLine: "Magic wheel: collectable | field 7 of 20: 1 500 chips + 375 loyalty"
// (with "+ <n> premium" when the premium extra is above 0) or "Magic wheel: next in
// 00:19:40", once the feature has a wheel and whenever its wheel or its state changes (not at
// every tick of the countdown; a wait under a second writes nothing); "Magic wheel: collect
// failed" after each claim whose answer failed.

#include <chrono>
#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::bonuses::MagicBonusWheel {

class MagicBonusWheelLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    // What the last line described: the state and the instant it was computed for.
    ui::player::LastLine _state;
    int _failedCollects = 0;
};

}  // namespace features::bonuses::MagicBonusWheel
