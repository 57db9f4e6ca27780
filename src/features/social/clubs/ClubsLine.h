#pragma once
// ClubsLine: "Clubs: <status> | no club" or "Clubs: <status> | <club> (<members>/<total>) |
// rank <r>, level <l> | <n> messages, <k> new | challenge <finished>/<total>" whenever the
// clubs state shows something new; nothing before a state arrived.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::social::Clubs {

class ClubsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::social::Clubs
