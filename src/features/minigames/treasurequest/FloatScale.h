#pragma once
// TreasureQuest::FloatScale: the pulse of a die at rest (namespace
// features::minigames::TreasureQuest): while running its scale swings from scaleA to scaleB and
// back (once a second with the defaults); stopped, it holds scaleA.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace features::minigames::TreasureQuest {

class FloatScale : public platform::engine::Component {
public:
    // --- Set in the scene
    bool run = false;
    double speed = 2;
    double frequency = 1;
    platform::engine::Vector3 scaleA{1, 1, 1};
    platform::engine::Vector3 scaleB{1.1, 1.1, 1};

    void IsRun(bool value) { run = value; }

protected:
    void Update() override;

private:
    double _elapsedTime = 0;
};

}  // namespace features::minigames::TreasureQuest
