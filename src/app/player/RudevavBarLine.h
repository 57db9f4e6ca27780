#pragma once
// RudevavBarLine: "Rudevav bar: <row> | <row>", the rows of the play scene's rudevav bar once
// per change; a bar that hides (or goes) is written as "hidden".

#include <utility>

#include "app/player/LastLine.h"
#include "app/player/Write.h"
#include "platform/engine/Ref.h"

namespace features::lobby {
class RudevavBar;
}

namespace app::player {

class RudevavBarLine {
public:
    explicit RudevavBarLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    platform::engine::Ref<features::lobby::RudevavBar> _bar;
    LastLine _lastRows;
};

}  // namespace app::player
