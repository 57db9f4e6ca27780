#pragma once
// XMasGiftLine: "Xmas gift: Lucky Sevens" while the gift popup shows a catalogue game.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::XMasGift {

class XMasGiftLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::minigames::XMasGift
