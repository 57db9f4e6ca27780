#pragma once
// JumboRudevavLine: "Jumbo rudevav: <game> <remaining>/<spins per package>[, buy offered]",
// the jumbo row of the play scene's rudevav bar once per change while it shows.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/Write.h"

namespace features::lobby::JumboRudevav {

using ui::player::LastLine;
using ui::player::Write;

class JumboRudevavLine {
public:
    explicit JumboRudevavLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    LastLine _last;
};

}  // namespace features::lobby::JumboRudevav
