#pragma once
// GiftBoxLine: "Gift box: picked 2 | 25 000 Chips" once the drawn prize opened the picked box
// of the open gift box popup (the box's position from 1, the prize's amount and name).

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::shop::GiftBox {

class GiftBoxLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::shop::GiftBox
