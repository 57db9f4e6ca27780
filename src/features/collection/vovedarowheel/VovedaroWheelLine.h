#pragma once
// VovedaroWheelLine: "Fortune wheel: token r1 x2 3/10, ticket r1 x1 0/10 | token r1: spin"
// whenever the inventory or the inventory scene's selection changes: each item's amount and
// uses, then the selected item and what its main button does (spin, claim or shop).

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::collection::VovedaroWheel {

class VovedaroWheelLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::collection::VovedaroWheel
