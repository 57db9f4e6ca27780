#pragma once
// FeatureBarLine: "Feature bar: <teaserable>, <teaserable> | big teaser", the grid of the open
// feature bar in its order and whether the big area shows, whenever that changes.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/Write.h"

namespace features::lobby {

using ui::player::LastLine;
using ui::player::Write;

class FeatureBarLine {
public:
    explicit FeatureBarLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    // Empty while the bar is closed.
    LastLine _lastBar;
};

}  // namespace features::lobby
