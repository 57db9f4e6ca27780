/*
 * Sets up a falling particle with a random turn and its own sprite frame rate, then moves it along
 * the engine's shared particleData.
 */
#include "ui/effects/FallingAnimation.h"

#include <algorithm>
#include <cmath>

namespace ui {

// The cap of 29 matters only if Random returns its upper bound: 29.9 already floors to 29, but 30
// would stay 30.
void FallingAnimation::InitializeParticle(AnimationParticle& particle) {
    particle.Initialize(speedRange, moveEase, noiseAmount, heightOffset, RandomSource());
    particle.RandomRotation();
    // 20 to 29 frames per second, each rate equally likely.
    particle.AssignSpritesheetAnimationFpsRange(
        std::min(29, static_cast<int>(std::floor(Random(20, 30)))));
}

void FallingAnimation::SimulateParticle(AnimationParticle& particle) {
    particle.Simulate(particleData);
}

}  // namespace ui
