/*
 * Turns summed frame time into a smooth swing and stores its phase in a static, so the lamp
 * updated last sets the shared value.
 */
#include "features/minigames/richspoils/Lamp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace features::minigames::RichSpoils {

void Lamp::Update() {
    _elapsedTime += platform::engine::Time::DeltaTime();
    // With speed 1 and frequency 0.5 a full swing takes 4 s: t is 0 at 0 s, 0.5 at 1 s and 1 at 2
    // s, which gives -12, 0 and +12 degrees.
    const double t = std::clamp(
        (1 - std::cos(_elapsedTime * swingSpeed * std::numbers::pi * swingFrequency)) * 0.5, 0.0,
        1.0);
    _currentTime = t;
    GetObject().GetTransform().SetLocalEulerAngles({0, 0, -swingForce + 2 * swingForce * t});
}

}  // namespace features::minigames::RichSpoils
