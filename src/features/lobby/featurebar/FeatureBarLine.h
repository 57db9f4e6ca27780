#pragma once
// FeatureBarLine: "Feature bar: <teaserable>, <teaserable> | big teaser", the grid of the open
// feature bar in its order and whether the big area shows, whenever that changes.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby {

using ui::player::LastLine;
using ui::player::PlayerLine;

class FeatureBarLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    // Empty while the bar is closed.
    LastLine _lastBar;
};

}  // namespace features::lobby
