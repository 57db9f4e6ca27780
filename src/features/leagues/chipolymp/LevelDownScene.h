#pragma once
// LevelDownScene: the popup "chipolymp/scenes/level_down_layer" after a lost step (namespace
// features::leagues::ChipOlymp); its button opens the leaderboard popup and closes this one.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::leagues::ChipOlymp {

class LevelDownScene : public core::scenes::SceneController {
public:
    void OnTapNext();

protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
};

}  // namespace features::leagues::ChipOlymp
