#pragma once
// RamsesBug::BigTeaser: the wall's big teaser (namespace features::minigames::RamsesBug); a tap
// opens the game scene.
//
// Rules: main thread only.

#include "ui/teasers/DefaultTeaser.h"

namespace features::minigames::RamsesBug {

class BigTeaser : public ui::DefaultTeaser {
protected:
    void Clicked() override;
};

}  // namespace features::minigames::RamsesBug
