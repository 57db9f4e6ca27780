#pragma once
// GamePageLine: "Game page: <address>", the page the play scene shows, without its query (it
// carries the session), each time it changes.

#include <utility>

#include "app/player/LastLine.h"
#include "app/player/Write.h"

namespace app::player {

class GamePageLine {
public:
    explicit GamePageLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    // Empty while no page shows.
    LastLine _lastPage;
};

}  // namespace app::player
