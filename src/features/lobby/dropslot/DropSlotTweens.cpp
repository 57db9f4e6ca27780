/*
 * Replays the tween animations below an object and gives an object a short scale bounce; the two
 * helpers share no state.
 */
#include "features/lobby/dropslot/DropSlotTweens.h"

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"

namespace features::lobby::DropSlot {

void RestartTweens(platform::engine::Object& root) {
    for (auto* animation : root.GetComponentsInChildren<platform::tween::TweenAnimation>(true)) {
        animation->Restart();
    }
}

void Bounce(platform::engine::Object& object, double scale, double outSeconds, double backSeconds) {
    auto& transform = object.GetTransform();
    // Tweens still running on this transform are ended first, or they would compete with the new
    // sequence over the scale.
    platform::tween::Tweens::Kill(transform);
    // The two steps run one after the other: 1.05, 0.25, 0.35 swells for 0.25 s and settles at 1
    // for 0.35 s.
    platform::tween::Tweens::Sequence()
        .Append(platform::tween::Scale(transform, scale, outSeconds)
                    .SetEase(platform::tween::Ease::InBack))
        .Append(platform::tween::Scale(transform, 1.0, backSeconds)
                    .SetEase(platform::tween::Ease::OutBack));
}

}  // namespace features::lobby::DropSlot
