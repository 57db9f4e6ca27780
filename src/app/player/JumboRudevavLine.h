#pragma once
// JumboRudevavLine: "Jumbo rudevav: <game> <remaining>/<spins per package>[, buy offered]",
// the jumbo row of the play scene's rudevav bar once per change while it shows.

#include <utility>

#include "app/player/LastLine.h"
#include "app/player/Write.h"

namespace app::player {

class JumboRudevavLine {
public:
    explicit JumboRudevavLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    LastLine _last;
};

}  // namespace app::player
