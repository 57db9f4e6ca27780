/*
 * Counts the contacts of a physics body and answers each with a sound and a tween. Awake
 * subscribes Hit to the body's contact event; without a body nothing is subscribed.
 */
#include "features/minigames/ramsesbug/Bumper.h"

#include "platform/device/physics/PhysicsBody.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/Jukebox.h"

namespace features::minigames::RamsesBug {

void Bumper::Awake() {
    auto* body = GetObject().GetComponent<platform::device::PhysicsBody>();
    if (!body) {
        return;
    }
    const platform::engine::Ref<Bumper> self(this);
    _entered = body->ContactBegan.SubscribeScoped([self](const platform::device::Contact&) {
        if (auto* bumper = self.Get()) {
            bumper->Hit();
        }
    });
}

void Bumper::Hit() {
    // Counted first, so a hit registers even when the jukebox or tween is unset.
    ++_hits;
    if (auto* sounds = jukebox.Get()) {
        sounds->PlayRandomTrack();
    }
    if (auto* tween = anim.Get()) {
        tween->Restart();
    }
}

}  // namespace features::minigames::RamsesBug
