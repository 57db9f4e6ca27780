#pragma once
// SlotRace::HelpScene: the overlay "slotrace/Help" (namespace
// features::competitions::SlotRace), the race's rules as the skin writes them; it loads
// nothing and closes with its close button.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::competitions::SlotRace {

class HelpScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
};

}  // namespace features::competitions::SlotRace
