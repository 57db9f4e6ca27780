/*
 * Gives each particle its own arc instead of one shared path. The first simulate call for a
 * particle draws the arc with ArcData and stores it on the particle; later calls replay the stored
 * copy, so changes to the template data do not bend arcs already drawn.
 */
#include "ui/effects/FountainAnimation.h"

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using platform::engine::Vector3;

void FountainAnimation::InitializeParticle(AnimationParticle& particle) {
    particle.SetBurstArea(spawnArea);
    particle.Initialize(speedRange, moveEase, noiseAmount, RandomSource());
}

ParticleData FountainAnimation::ArcData() {
    ParticleData data = particleData;
    const Vector3 origin = particleData.positionData.a;
    // The marker replaces the start point alone; the middle band, the arc height and the landing
    // side are still measured from particleData's a.
    Vector3 start = origin;
    if (auto* marker = useTransforms ? startPos.Get() : nullptr) {
        if (auto* rect = platform::ui::AsRect(*marker)) {
            start = {rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0};
        }
    }
    // With dimension.x 400 and padding 1 the half band is 200, so the middle lies within 200 units
    // either side of a.x.
    const double halfBand = dimension.x * dimensionPadding.x / 2;
    const Vector3 middle{origin.x + Random(-halfBand, halfBand),
                         origin.y + dimension.y * dimensionPadding.y, 0};
    const auto size = HolderDimension();
    Vector3 end{middle.x, -size.y / 2, 0};
    // Landing on the middle's side keeps the particle from turning back across the origin on its
    // way down.
    if (middle.x > origin.x) {
        end.x = Random(origin.x, size.x / 2);
    } else if (middle.x < origin.x) {
        end.x = Random(-size.x / 2, origin.x);
    }
    data.interpolatePosition = InterpolationType::Quadratic;
    data.positionData = {start, middle, end, {}};
    return data;
}

void FountainAnimation::SimulateParticle(AnimationParticle& particle) {
    // Drawing the arc again on a later frame would pick new random points and make the particle
    // jump.
    if (!particle.CapturedData()) {
        particle.CaptureData(ArcData());
    }
    particle.Simulate(*particle.CapturedData());
}

}  // namespace ui
