#pragma once
// TopBarLine: "Top bar: <summary>", the chips, jokers and level of the first enabled top bar
// whenever one of them changes; a count in progress shows its final value, so it is written
// once.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/Write.h"

namespace app::player {

using ui::player::LastLine;
using ui::player::Write;

class TopBarLine {
public:
    explicit TopBarLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    LastLine _lastBar;
};

}  // namespace app::player
