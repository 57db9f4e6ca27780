#pragma once
// RudevavBarLine: "Rudevav bar: <row> | <row>", the rows of the play scene's rudevav bar once
// per change; a bar that hides (or goes) is written as "hidden".

#include <utility>

#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby {
class RudevavBar;
}

namespace features::lobby {

using ui::player::LastLine;
using ui::player::PlayerLine;

class RudevavBarLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    platform::engine::Ref<features::lobby::RudevavBar> _bar;
    LastLine _lastRows;
};

}  // namespace features::lobby
