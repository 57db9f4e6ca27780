#pragma once
// GamePageLine: "Game page: <address>", the page the play scene shows, without its query (it
// carries the session), each time it changes; "Game page failed to load: <address>" when the
// page did not load (the transition stays over it).

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby {

using ui::player::LastLine;
using ui::player::PlayerLine;

class GamePageLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    // Empty while no page shows.
    LastLine _lastPage;
};

}  // namespace features::lobby
