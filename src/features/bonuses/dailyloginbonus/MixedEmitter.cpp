/*
 * Passes a combined set of particles to an emitter and starts it after a short delay. The
 * particles are injected at once, before the delay begins; an empty list leaves the emitter's own
 * set untouched.
 */
#include "features/bonuses/dailyloginbonus/MixedEmitter.h"

#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Ref.h"
#include "ui/effects/ParticlesEmitter.h"

namespace features::bonuses::DailyLoginBonus {

void MixedEmitter::PlayAndRotate(const ui::Vector3Interpolation& path,
                                 const ui::Vector3Interpolation& rotation) {
    if (!animator) {
        return;
    }
    if (!particles.empty()) {
        animator->InjectParticles(particles);
    }
    // The delayed action holds a Ref to the emitter, which may be gone by then, and its own copies
    // of path and rotation, since the caller's references may no longer be valid.
    const platform::engine::Ref<ui::ParticlesEmitter> emitter(*animator);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [emitter, path, rotation] {
            if (auto* live = emitter.Get()) {
                live->PlayAndRotate(path, rotation);
            }
        },
        PlayDelay);
}

}  // namespace features::bonuses::DailyLoginBonus
