#pragma once
// SpinCup::TabTeaser: the spin cup's tab in the play scene (namespace
// features::competitions::SpinCup): the base's progress teaser without its badge.
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::competitions::SpinCup {

class TabTeaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
};

}  // namespace features::competitions::SpinCup
