#pragma once
// WorldcupLine: "World cup: DE – FR | kick-off 09:58 | up to +200%" while the main scene is
// open, "World cup: collect 50 000 chips | win" ("loose" for a lost stake) while a collect
// popup is.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::Worldcup {

class WorldcupLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::minigames::Worldcup
