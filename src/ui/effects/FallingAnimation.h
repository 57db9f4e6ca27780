#pragma once
// FallingAnimation: the animator engine of a rain from above (namespace ui). Each particle
// falls from above its parent's top at a random x, turned by a random angle, to below the
// bottom; with noise it curves through a drawn middle point.
//
//   auto& rain = holder.AddComponent<FallingAnimation>();
//   rain.heightOffset = 0.5;      // extra start height in particle heights
//   rain.Play();
//
// Rules: main thread only.

#include "ui/effects/AnimatorEngine.h"

namespace ui {

class FallingAnimation : public AnimatorEngine {
public:
    // --- Set in the template
    double heightOffset = 0.5;

protected:
    void InitializeParticle(AnimationParticle& particle) override;
    void SimulateParticle(AnimationParticle& particle) override;
};

}  // namespace ui
