#pragma once
// MyRudevavLeagueLine: "Rudevav league: <hh:mm:ss> left | rank <rank> of <users>" while the
// leaderboard's game teaser stands beside a running game, once per change of the player's rank
// or the number of users listed ("rank -" while the player is not listed).
//
// Rules: main thread only.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::leagues::MyRudevavLeague {

class MyRudevavLeagueLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::leagues::MyRudevavLeague
