#pragma once
// LeagueLine: "League: division <n> | rank <r> | <points> points | <time> left" once the league
// has a division, again on every change (the time as its largest part).
//
// Rules: main thread only.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::leagues::League {

class LeagueLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::leagues::League
