#pragma once
// LeagueListLine: "League list: <division>: <rank> <name>, ..." for each division whose rows
// the open league scene has built, once per opening of the scene.
//
// Rules: main thread only.

#include <set>
#include <string>

#include "ui/player/PlayerLine.h"

namespace features::leagues::League {

class LeagueListLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    std::set<std::string> _written;
};

}  // namespace features::leagues::League
