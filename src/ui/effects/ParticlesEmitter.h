#pragma once
// ParticlesEmitter: the animator engine that flies its particles along a path the caller
// gives, or the one its four marker objects mark (namespace ui).
//
//   emitter.posA = &startMarker;                 // with useTransforms
//   emitter.PlayFrom({0, -200});                 // a from the call, b..d from the markers
//   emitter.PlayTowards({300, 400});             // the last point the position type uses
//
// Every play call first takes the markers' anchored positions (with useTransforms; a marker
// that is not set gives the origin), then sets the points it receives (z = 0), then plays.
// Particles in flight follow the engine's current data, so a new call moves their end point;
// their drawn start and control points stay. PlayTowards with the position type None plays
// nothing.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "ui/effects/AnimatorEngine.h"

namespace ui {

class ParticlesEmitter : public AnimatorEngine {
public:
    // --- Set in the template
    // Becomes each particle's BurstArea.
    platform::engine::Vector2 burstArea;
    bool useTransforms = true;
    platform::engine::Ref<platform::engine::Object> posA;
    platform::engine::Ref<platform::engine::Object> posB;
    platform::engine::Ref<platform::engine::Object> posC;
    platform::engine::Ref<platform::engine::Object> posD;

    void Play() override;
    void PlayFrom(platform::engine::Vector2 start);
    void Play(platform::engine::Vector2 start, platform::engine::Vector2 middle);
    void Play(platform::engine::Vector2 start, platform::engine::Vector2 middle1,
              platform::engine::Vector2 middle2);
    void Play(platform::engine::Vector2 start, platform::engine::Vector2 middle1,
              platform::engine::Vector2 middle2, platform::engine::Vector2 end);
    void Play(const Vector3Interpolation& path);
    void PlayAndRotate(const Vector3Interpolation& path, const Vector3Interpolation& rotation);
    void PlayTowards(platform::engine::Vector2 end);

protected:
    void InitializeParticle(AnimationParticle& particle) override;
    void SimulateParticle(AnimationParticle& particle) override;

private:
    void TakeMarkers();
};

}  // namespace ui
