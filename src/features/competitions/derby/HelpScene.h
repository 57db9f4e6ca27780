#pragma once
// Derby::HelpScene: the overlay "derby/Scenes/HelpScene", the derby's rules (namespace
// features::competitions::Derby). Play now starts the last played game with the derby's game
// teaser when the lobby is the base scene, else shows the game teaser in the play scene; the
// scene then closes without history (the feature bar it came from stays closed).
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::competitions::Derby {

class HelpScene : public core::scenes::SceneController {
public:
    // Bound to the play-now button.
    void OnTapPlayNow();

protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
};

}  // namespace features::competitions::Derby
