#pragma once
// Lamp: the swinging lamp above the game teaser's rack (namespace
// features::minigames::RichSpoils). It swings between -swingForce and +swingForce degrees; its
// position in the swing, 0 to 1, is shared by all lamps (CurrentTime) and moves the suitcases'
// shadows.
//
//   t = (1 - cos(elapsed x swingSpeed x pi x swingFrequency)) / 2
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace features::minigames::RichSpoils {

class Lamp : public platform::engine::Component {
public:
    // --- Set in the template
    double swingForce = 12;
    double swingSpeed = 1;
    double swingFrequency = 0.5;

    static double CurrentTime() { return _currentTime; }

protected:
    void Update() override;

private:
    inline static double _currentTime = 0;
    double _elapsedTime = 0;
};

}  // namespace features::minigames::RichSpoils
