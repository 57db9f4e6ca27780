#pragma once
// PenthouseParty::BigTeaser: the penthouse's big teaser (namespace
// features::minigames::PenthouseParty); a tap opens the info layer.
//
// Rules: main thread only.

#include "ui/teasers/DefaultTeaser.h"

namespace features::minigames::PenthouseParty {

class BigTeaser : public ui::DefaultTeaser {
protected:
    void Clicked() override;
};

}  // namespace features::minigames::PenthouseParty
