/*
 * Turns clicks and SetIsOn calls into one state change that moves the knob and the active
 * background. Both parts are found by child position on first use, and a missing one is simply not
 * animated.
 */
#include "ui/ToggleSlider.h"

#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnchoredSlide.h"

namespace ui {

void ToggleSlider::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    // Stored before Animate, which reads isOn to choose the end positions, and before the
    // listeners, which therefore see the new state.
    isOn = value;
    Animate();
    onValueChanged.Raise(value);
}

void ToggleSlider::OnPointerClick(platform::ui::PointerEventData&) {
    if (interactable) {
        Toggle();
    }
}

platform::ui::RectTransform* ToggleSlider::ActiveBackground() {
    return Child(0, _backgroundLookedUp, _activeBg);
}

platform::ui::RectTransform* ToggleSlider::Knob() {
    return Child(1, _knobLookedUp, _knob);
}

platform::ui::RectTransform* ToggleSlider::Child(
    std::size_t index, bool& lookedUp, platform::engine::Ref<platform::engine::Object>& kept) {
    if (!lookedUp) {
        // Set even when the child is missing, so a child added later is not picked up. Index 1
        // needs at least two children.
        lookedUp = true;
        if (GetObject().ChildCount() > index) {
            kept = &GetObject().Child(index);
        }
    }
    auto* object = kept.Get();
    return object ? &platform::ui::EnsureRect(*object) : nullptr;
}

void ToggleSlider::Animate() {
    if (auto* knob = Knob()) {
        SlideAnchoredX(*knob, isOn ? KnobOnX : KnobOffX, AnimationSeconds);
    }
    auto* background = ActiveBackground();
    if (!background) {
        return;
    }
    if (anim == ToggleAnimation::Slide) {
        SlideAnchoredX(*background, isOn ? BackgroundOnX : BackgroundOffX, AnimationSeconds);
    } else {
        const double scale = isOn ? 1 : 0;
        platform::tween::Scale(*background, {scale, scale, scale}, AnimationSeconds);
    }
}

}  // namespace ui
