#pragma once
// DiamondBash::StartView: the game teaser's view before the race starts (namespace
// features::competitions::DiamondBash); the content shows what the start looks like, the seconds
// until it change nothing.
//
// Rules: main thread only.

#include "ui/SwitchViewController.h"

namespace features::competitions::DiamondBash {

class StartView : public ui::SwitchViewController {
public:
    void Initialize(int /*secondsUntilStart*/) {}
};

}  // namespace features::competitions::DiamondBash
