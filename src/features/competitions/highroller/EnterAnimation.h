#pragma once
// EnterAnimation: slides one lounge item in from `startX` while fading it in (namespace
// features::competitions::Highroller). Items start one after another: an item waits its index
// among its siblings times the delay.
//
//   icon.GetComponent<EnterAnimation>()->Animate(0.4, Ease::OutCubic, 0.1);
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::competitions::Highroller {

class EnterAnimation : public platform::engine::Component {
public:
    // --- Set in the template
    platform::ui::CanvasGroup* canvasGroup = nullptr;
    bool autoInit = true;
    double startX = 0;

    // Alpha 0 at `startX`.
    void ResetAnimation();
    void Animate(double duration, platform::tween::Ease ease, double delay);
    // The wait before this item moves: its sibling index times a positive delay, else 0.
    double StartDelay(double delay) const;

protected:
    void Awake() override;

private:
    platform::tween::TweenHandle _move;
    platform::tween::TweenHandle _fade;
};

}  // namespace features::competitions::Highroller
