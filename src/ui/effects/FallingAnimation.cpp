#include "ui/effects/FallingAnimation.h"

namespace ui {

void FallingAnimation::InitializeParticle(AnimationParticle& particle) {
    particle.Initialize(speedRange, moveEase, noiseAmount, heightOffset, RandomSource());
    particle.RandomRotation();
}

void FallingAnimation::SimulateParticle(AnimationParticle& particle) {
    particle.Simulate(particleData);
}

}  // namespace ui
