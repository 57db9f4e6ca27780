/*
 * Plays two tweens on the `up` group: a vertical slide over the whole time and a fade timed to
 * finish with it. AnimateUp and AnimateDown differ in the flag they give Animate, which picks the
 * flip, the start and the end. The tweens hold Refs, so a step after the object is gone does
 * nothing.
 */
#include "features/leagues/myrudevavleague/TransitionAnimation.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::leagues::MyRudevavLeague {

void TransitionAnimation::AnimateUp(double seconds) {
    Animate(seconds, false);
}

void TransitionAnimation::AnimateDown(double seconds) {
    Animate(seconds, true);
}

void TransitionAnimation::Animate(double seconds, bool down) {
    _lastDirection = down ? -1 : 1;
    auto* group = up.Get();
    GetObject().SetActive(true);
    if (!group) {
        return;
    }
    auto& object = group->GetObject();
    auto& transform = object.GetTransform();
    // A negative y scale mirrors the graphic, so one image serves both directions.
    transform.SetLocalScale({1, down ? -1.0 : 1.0, 1});
    const auto* rect = object.GetComponent<platform::ui::RectTransform>();
    const double height = rect ? rect->SizeDelta().y : 0;
    const double from = down ? 0 : 300;
    // With a height of 900, up runs from 300 to 700 and down from 0 to -700. Without a
    // RectTransform the height counts as 0.
    const double to = down ? 200 - height : height - 200;
    const platform::engine::Ref<platform::engine::Object> moved(object);
    const platform::engine::Ref<platform::engine::Object> self(GetObject());
    platform::tween::Tweens::Float(from, to, seconds,
                                   [moved](double y) {
                                       if (auto* o = moved.Get()) {
                                           auto position = o->GetTransform().LocalPosition();
                                           position.y = y;
                                           o->GetTransform().SetLocalPosition(position);
                                       }
                                   })
        .SetTarget(*group)
        .OnComplete([self] {
            if (auto* o = self.Get()) {
                o->SetActive(false);
            }
        });
    const platform::engine::Ref<platform::ui::CanvasGroup> faded(group);
    group->SetAlpha(1);
    // The delay places the fade in the last half second: 2 seconds give a delay of 1.5. For times
    // under 0.5 the delay is held at 0.
    platform::tween::Tweens::Float(1.0, 0.0, 0.5,
                                   [faded](double alpha) {
                                       if (auto* g = faded.Get()) {
                                           g->SetAlpha(alpha);
                                       }
                                   })
        .SetTarget(*group)
        .SetDelay(std::max(0.0, seconds - 0.5));
}

}  // namespace features::leagues::MyRudevavLeague
