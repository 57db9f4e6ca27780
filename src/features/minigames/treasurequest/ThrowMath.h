#pragma once
// The plain maths of the dice throw (namespace features::minigames::TreasureQuest): the
// quadratic Bézier of a die's flight, the grow and untwist of its pose, and the pulse of a die
// at rest.
//
//   Bezier(start, mid, end, 0.5)        // the curve's middle; u is clamped to 0..1
//   FloatScaleAt(a, b, t, speed, freq)  // a + (b - a) * (1 - cos(t * speed * pi * freq)) / 2

#include "platform/engine/Vector.h"

namespace features::minigames::TreasureQuest {

platform::engine::Vector2 Bezier(platform::engine::Vector2 start, platform::engine::Vector2 mid,
                                 platform::engine::Vector2 end, double u);
// startScale + (1 - startScale) * t on each axis.
platform::engine::Vector3 GrowScale(platform::engine::Vector3 startScale, double t);
// startRotation * (1 - t).
platform::engine::Vector3 Untwist(platform::engine::Vector3 startRotation, double t);
platform::engine::Vector3 FloatScaleAt(platform::engine::Vector3 scaleA,
                                       platform::engine::Vector3 scaleB, double elapsed,
                                       double speed, double frequency);

}  // namespace features::minigames::TreasureQuest
