#pragma once
// BlitzBingo::HelpScene: the bingo event's rules (namespace features::minigames::BlitzBingo;
// the overlay "blitzbingo/Scenes/Help"), closed by its close button.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::minigames::BlitzBingo {

class HelpScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::minigames::BlitzBingo
