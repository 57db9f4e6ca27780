#pragma once
// LoungeLine: "Lounge: <game titles> | gift in 00:59" (or "gift ready") while the lounge is
// shown, again for other games, another gift or a gift turning ready.
//
// Rules: main thread only.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::competitions::Highroller {

class LoungeLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::competitions::Highroller
