#pragma once
// TreasureQuest::Rotator: turns its object about the axis facing the viewer, half a turn per
// second at speed 1 (namespace features::minigames::TreasureQuest); a decoration of the
// event's scenes.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace features::minigames::TreasureQuest {

class Rotator : public platform::engine::Component {
public:
    // --- Set in the scene
    double rotationSpeed = 1;

protected:
    void Update() override;
};

}  // namespace features::minigames::TreasureQuest
