#pragma once
// TopBarLine: "Top bar: <summary>", the chips, jokers and level of the first enabled top bar
// whenever one of them changes; a count in progress shows its final value, so it is written
// once.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace app::player {

using ui::player::LastLine;
using ui::player::PlayerLine;

class TopBarLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    LastLine _lastBar;
};

}  // namespace app::player
