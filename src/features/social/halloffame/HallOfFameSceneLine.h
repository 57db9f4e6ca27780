#pragma once
// HallOfFameSceneLine: "Hall of fame: winnings week | 12 rows | you: 7." (or "<type> overview
// | <n> rows") whenever the open hall of fame shows other rows; nothing while it waits or is
// closed.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::social::HallOfFame {

class HallOfFameSceneLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::social::HallOfFame
