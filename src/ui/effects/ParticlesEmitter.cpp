/*
 * Flies particles along one path held in the engine's particleData. The play calls share an order:
 * TakeMarkers fills the four points, the call's own arguments overwrite some or all of them, and
 * the base engine's Play starts the emission. The simulate step hands the same shared data to the
 * particles, which is why a later play call also affects those already flying.
 */
#include "ui/effects/ParticlesEmitter.h"

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {

// An empty reference and an object without a rect transform both give the origin, so a missing
// marker still yields a usable point.
Vector3 MarkerPoint(const platform::engine::Ref<platform::engine::Object>& marker) {
    auto* object = marker.Get();
    auto* rect = object ? platform::ui::AsRect(*object) : nullptr;
    if (!rect) {
        return {};
    }
    const Vector2 p = rect->AnchoredPosition();
    return {p.x, p.y, 0};
}

Vector3 Flat(Vector2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

void ParticlesEmitter::TakeMarkers() {
    // Without markers the points keep what the template or an earlier play call left in them.
    if (!useTransforms) {
        return;
    }
    particleData.positionData = {MarkerPoint(posA), MarkerPoint(posB), MarkerPoint(posC),
                                 MarkerPoint(posD)};
}

void ParticlesEmitter::Play() {
    TakeMarkers();
    AnimatorEngine::Play();
}

void ParticlesEmitter::PlayFrom(Vector2 start) {
    TakeMarkers();
    // The argument must be written after TakeMarkers, which replaces all four points and would
    // otherwise discard it.
    particleData.positionData.a = Flat(start);
    AnimatorEngine::Play();
}

// Sets a and b; c and d stay as TakeMarkers left them, so a Quadratic path ends at the third
// marker.
void ParticlesEmitter::Play(Vector2 start, Vector2 middle) {
    TakeMarkers();
    particleData.positionData.a = Flat(start);
    particleData.positionData.b = Flat(middle);
    AnimatorEngine::Play();
}

void ParticlesEmitter::Play(Vector2 start, Vector2 middle1, Vector2 middle2) {
    TakeMarkers();
    particleData.positionData.a = Flat(start);
    particleData.positionData.b = Flat(middle1);
    particleData.positionData.c = Flat(middle2);
    AnimatorEngine::Play();
}

void ParticlesEmitter::Play(Vector2 start, Vector2 middle1, Vector2 middle2, Vector2 end) {
    TakeMarkers();
    particleData.positionData = {Flat(start), Flat(middle1), Flat(middle2), Flat(end)};
    AnimatorEngine::Play();
}

void ParticlesEmitter::Play(const Vector3Interpolation& path) {
    TakeMarkers();
    particleData.positionData = path;
    AnimatorEngine::Play();
}

// The interpolation types are not changed here: the rotation points have an effect only if
// interpolateRotation is already something other than None.
void ParticlesEmitter::PlayAndRotate(const Vector3Interpolation& path,
                                     const Vector3Interpolation& rotation) {
    TakeMarkers();
    particleData.positionData = path;
    particleData.rotationData = rotation;
    AnimatorEngine::Play();
}

void ParticlesEmitter::PlayTowards(Vector2 end) {
    TakeMarkers();
    auto& path = particleData.positionData;
    // The end point is the last one the curve reads: for Quadratic that is c, and writing d
    // instead would change nothing visible.
    switch (particleData.interpolatePosition) {
        case InterpolationType::Lerp:
            path.b = Flat(end);
            break;
        case InterpolationType::Quadratic:
            path.c = Flat(end);
            break;
        case InterpolationType::Cubic:
            path.d = Flat(end);
            break;
        // Returning here skips Play, but the marker points have already been taken into
        // particleData.
        case InterpolationType::None:
            return;
    }
    AnimatorEngine::Play();
}

void ParticlesEmitter::InitializeParticle(AnimationParticle& particle) {
    particle.SetBurstArea(burstArea);
    particle.Initialize(speedRange, moveEase, noiseAmount, RandomSource());
}

void ParticlesEmitter::SimulateParticle(AnimationParticle& particle) {
    particle.Simulate(particleData);
}

}  // namespace ui
