#pragma once
// RamsesBug::HelpLayerScene: the static rules popup "ramsesbug/scenes/HelpLayer" (namespace
// features::minigames::RamsesBug); its initialisation does nothing.

#include "core/scenes/SceneController.h"

namespace features::minigames::RamsesBug {

class HelpLayerScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::minigames::RamsesBug
