#pragma once
// ProfileCardsLine: "Profile cards: achievements <status>" while a profile with the
// achievements' card is open, whenever the card changes: the newer card's progress text
// ("1200 / 2000") or "help" while it is not available, the older card's rank and progress or
// "hidden".

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::profile::Achievements {

class ProfileCardsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::profile::Achievements
