#pragma once
// SpecialSpinsLine: "Special spins: <slug> <n>x free | ... | <slug> <n>x special | ..." (the
// free spins first, each kind in slug order) once "freespins/get" has answered and whenever the
// counts change; "Special spins: none" without any.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::progression::SpecialSpins {

class SpecialSpinsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::progression::SpecialSpins
