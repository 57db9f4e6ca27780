#pragma once
// CardsFoundLine: the cards-found popup's "Cards found: ..." once its cards lie, one line per
// popup.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::collection::Symbols {

class CardsFoundLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::collection::Symbols
