/*
 * Slides an item from startX to x 0 and, if it has a canvas group, fades it in. Animate first
 * resets the item and then starts both tweens with the same wait, so the item stays transparent at
 * its start until its turn comes. The tween handles are kept so that the next reset can stop them.
 */
#include "features/competitions/highroller/EnterAnimation.h"

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::competitions::Highroller {

namespace {

void SetX(platform::engine::Object& object, double x) {
    auto& rect = platform::ui::EnsureRect(object);
    auto position = rect.AnchoredPosition();
    position.x = x;
    rect.SetAnchoredPosition(position);
}

}  // namespace

void EnterAnimation::Awake() {
    if (autoInit) {
        ResetAnimation();
    }
}

void EnterAnimation::ResetAnimation() {
    // Running tweens are killed first, or their next step would overwrite the alpha and position
    // set below.
    _move.Kill();
    _fade.Kill();
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    SetX(GetObject(), startX);
}

// With a delay of 0.1 the item at index 3 waits 0.3 s and the one at index 0 starts at once; a
// negative delay counts as 0.
double EnterAnimation::StartDelay(double delay) const {
    return delay > 0 ? static_cast<double>(GetObject().SiblingIndex()) * delay : 0;
}

void EnterAnimation::Animate(double duration, platform::tween::Ease ease, double delay) {
    ResetAnimation();
    const double wait = StartDelay(delay);
    const platform::engine::Ref<EnterAnimation> self(*this);
    _move = platform::tween::Tweens::Float(startX, 0, duration,
                                           [self](double x) {
                                               if (auto* item = self.Get()) {
                                                   SetX(item->GetObject(), x);
                                               }
                                           })
                .SetEase(ease)
                .SetDelay(wait);
    if (canvasGroup) {
        const platform::engine::Ref<platform::ui::CanvasGroup> group(*canvasGroup);
        // The fade takes half the time of the move: with a duration of 0.4 it is done 0.2 s after
        // the wait.
        _fade = platform::tween::Tweens::Float(0, 1, duration * 0.5, [group](double alpha) {
                    if (auto* g = group.Get()) {
                        g->SetAlpha(alpha);
                    }
                }).SetDelay(wait);
    }
}

}  // namespace features::competitions::Highroller
