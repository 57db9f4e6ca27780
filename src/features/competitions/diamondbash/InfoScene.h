#pragma once
// DiamondBash::InfoScene: the overlay "diamondbash/scenes/info_layer" (namespace
// features::competitions::DiamondBash), the race's rules as the skin writes them; it loads
// nothing and closes with its close button.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::competitions::DiamondBash {

class InfoScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
};

}  // namespace features::competitions::DiamondBash
