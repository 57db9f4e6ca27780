#pragma once
// CosmeticsLine: the older profile overlay's line in the headless player view, once its
// catalogue has arrived.
//   "Cosmetics: <slug> | <slug> | save"           the choice (or "none"), when the save button
//   "Cosmetics: <slug> | buy <N> jokers"          or the buy button with its total shows

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::profile::Profile {

class CosmeticsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::profile::Profile
