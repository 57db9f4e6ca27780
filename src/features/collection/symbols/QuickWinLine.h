#pragma once
// QuickWinLine: the quick-win popup's "Quick win: won <prize> | <n>x left" when a spin stops.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::collection::Symbols {

class QuickWinLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::collection::Symbols
