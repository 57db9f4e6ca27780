#pragma once
// HallOfFameLine: "Hall of fame: rewards waiting: <types>" (or "no rewards waiting") whenever
// the waiting rewards change, from the first status answer on.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::social::HallOfFame {

class HallOfFameLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::social::HallOfFame
