#pragma once
// JumboRudevavLine: "Jumbo rudevav: <game> <remaining>/<spins per package>[, buy offered]",
// the jumbo row of the play scene's rudevav bar once per change while it shows.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby::JumboRudevav {

using ui::player::LastLine;
using ui::player::PlayerLine;

class JumboRudevavLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    LastLine _last;
};

}  // namespace features::lobby::JumboRudevav
