#pragma once
// VovedaroWheel::HelpScene: the popup "vovedarowheel/scenes/helpscene" with the wheel's help
// (namespace features::collection::VovedaroWheel). Opening blocks offers for 20 s; closing
// leaves the timer to end the block.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::collection::VovedaroWheel {

class HelpScene : public core::scenes::SceneController {
public:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::collection::VovedaroWheel
