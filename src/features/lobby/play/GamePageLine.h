#pragma once
// GamePageLine: "Game page: <address>", the page the play scene shows, without its query (it
// carries the session), each time it changes.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/Write.h"

namespace features::lobby {

using ui::player::LastLine;
using ui::player::Write;

class GamePageLine {
public:
    explicit GamePageLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    // Empty while no page shows.
    LastLine _lastPage;
};

}  // namespace features::lobby
