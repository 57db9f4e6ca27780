#pragma once
// FountainAnimation: the animator engine of a fountain (namespace ui). Each particle rises
// from the start over a random middle point and lands on the holder's bottom edge on the side
// the middle lies on.
//
//   auto& fountain = holder.AddComponent<FountainAnimation>();
//   fountain.startPos = &chest;            // with useTransforms; else particleData's a
//   fountain.dimension = {400, 500};       // middle band width, arc height
//   fountain.Play();
//
// The arc: a Quadratic path from the start over (a.x + random within +-(dimension.x x
// padding.x) / 2, a.y + dimension.y x padding.y) to (x, -holder height / 2), x random between
// a.x and the holder's right edge when the middle lies right of a.x, between the left edge and
// a.x when it lies left, the middle's x when straight above. It is drawn at the particle's
// first frame and kept for its flight.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "ui/effects/AnimatorEngine.h"

namespace ui {

class FountainAnimation : public AnimatorEngine {
public:
    // --- Set in the template
    // Becomes each particle's BurstArea.
    platform::engine::Vector2 spawnArea;
    platform::engine::Vector2 dimension{400, 500};
    platform::engine::Vector2 dimensionPadding{1, 1};
    bool useTransforms = true;
    platform::engine::Ref<platform::engine::Object> startPos;

protected:
    void InitializeParticle(AnimationParticle& particle) override;
    void SimulateParticle(AnimationParticle& particle) override;

private:
    ParticleData ArcData();
};

}  // namespace ui
