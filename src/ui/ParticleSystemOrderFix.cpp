/*
 * Adds the canvas's drawing order to the particle system's own order at start. The sum is written
 * back, so a second run would add the canvas order again.
 */
#include "ui/ParticleSystemOrderFix.h"

#include "platform/device/effects/ParticleSystem.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace ui {

void ParticleSystemOrderFix::Start() {
    auto* particles = GetObject().GetComponent<platform::device::ParticleSystem>();
    const auto* canvas = platform::ui::Canvas::Of(GetObject());
    if (particles && canvas) {
        particles->SetSortingOrder(particles->SortingOrder() + canvas->EffectiveSortingOrder());
    }
}

}  // namespace ui
