/*
 * Pure functions for the dice's flight and pulsing: they keep no state, so equal input gives equal
 * output.
 */
#include "features/minigames/treasurequest/ThrowMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace features::minigames::TreasureQuest {

using platform::engine::Vector2;
using platform::engine::Vector3;

Vector2 Bezier(Vector2 start, Vector2 mid, Vector2 end, double u) {
    // Keeps the die on the curve's ends when a tween overshoots.
    u = std::clamp(u, 0.0, 1.0);
    // For (20, 60), (90, 140), (60, -40) at u 0.5, a is (55, 100), b is (75, 50) and the result
    // (65, 75).
    const Vector2 a = start + (mid - start) * u;
    const Vector2 b = mid + (end - mid) * u;
    return a + (b - a) * u;
}

Vector3 GrowScale(Vector3 startScale, double t) {
    return startScale + (Vector3{1, 1, 1} - startScale) * t;
}

Vector3 Untwist(Vector3 startRotation, double t) {
    return startRotation * (1 - t);
}

Vector3 FloatScaleAt(Vector3 scaleA, Vector3 scaleB, double elapsed, double speed,
                     double frequency) {
    // Swings smoothly between 0 and 1: with speed and frequency 1 it is 0 at 0 seconds, 1 at 1 and
    // 0 again at 2.
    const double t = (1 - std::cos(elapsed * speed * std::numbers::pi * frequency)) / 2;
    return scaleA + (scaleB - scaleA) * t;
}

}  // namespace features::minigames::TreasureQuest
