/*
 * Switches one bar step between its two pictures, at once or as a delayed cross-fade. SetState
 * records the new state first, then SetOpacities writes both alphas so that they add up to 1.
 */
#include "features/collection/vovedarowheel/BarItem.h"

#include "platform/engine/Task.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace features::collection::VovedaroWheel {

namespace {

void SetAlpha(platform::ui::Image* image, double alpha) {
    if (image) {
        auto color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

}  // namespace

void BarItem::Awake() {
    SetOpacities(1, 0);
}

void BarItem::SetOpacities(double off, double on) {
    SetAlpha(offImage.Get(), off);
    SetAlpha(onImage.Get(), on);
}

void BarItem::SetState(bool newState, bool animateTransition, double animationStartDelay) {
    // A repeated state ends here, so a fade under way is not started again and LastDelay keeps its
    // value.
    if (newState == _state) {
        return;
    }
    _state = newState;
    if (!animateTransition) {
        _lastDelay = -1;
        SetOpacities(newState ? 0 : 1, newState ? 1 : 0);
        return;
    }
    _lastDelay = animationStartDelay;
    // The step may go during the delay, so the callbacks hold a Ref and do nothing once it is
    // gone.
    const platform::engine::Ref<BarItem> self(this);
    platform::engine::Delay(animationStartDelay).OnCompleted([self, newState] {
        auto* step = self.Get();
        if (!step) {
            return;
        }
        const platform::engine::Ref<BarItem> target(*step);
        platform::tween::Tweens::Float(0, 1, TransitionSeconds, [target, newState](double t) {
            if (auto* item = target.Get()) {
                item->SetOpacities(newState ? 1 - t : t, newState ? t : 1 - t);
            }
        }).SetTarget(*step);
    });
}

}  // namespace features::collection::VovedaroWheel
