#pragma once
// TopBarLine: "Top bar: <summary>", the chips, jokers and level of the first enabled top bar
// whenever one of them changes; a count in progress shows its final value, so it is written
// once.

#include <utility>

#include "app/player/LastLine.h"
#include "app/player/Write.h"

namespace app::player {

class TopBarLine {
public:
    explicit TopBarLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    LastLine _lastBar;
};

}  // namespace app::player
