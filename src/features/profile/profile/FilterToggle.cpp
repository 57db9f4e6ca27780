/*
 * Computes the chip's on and off looks from its label and check mark, and applies them at once or
 * blended over time. Every applied look is remembered, which gives the next flip its starting
 * point even in mid-animation. The flip itself is immediate: the state changes and the static
 * event is raised while the tween has only been set up, so listeners don't wait for the animation.
 */
#include "features/profile/profile/FilterToggle.h"

#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace features::profile::ProfileV2 {

platform::engine::Event<AvatarFilter, bool>& FilterToggle::OnFilterChanged() {
    static platform::engine::Event<AvatarFilter, bool> changed;
    return changed;
}

platform::ui::CanvasGroup& FilterToggle::Group() {
    auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
    return group ? *group : GetObject().AddComponent<platform::ui::CanvasGroup>();
}

FilterToggle::Look FilterToggle::LookOf(bool on) const {
    const auto* markRect = checkMark.Get()
                               ? foundation::ExtensionMethods::GetRectTransform(*checkMark.Get())
                               : nullptr;
    const double markWidth = markRect ? markRect->SizeDelta().x : 0;
    const double labelWidth = label.Get() ? label->PreferredWidth() : 0;
    Look look;
    // With a label of 80, a mark of 20 and a spacing of 35, the chip is 135 wide when on and 115
    // when off. The label's x is 10 when on, half the mark's width, and 0 when off. A missing mark
    // or label counts as width 0.
    look.width = labelWidth + edgeSpacing + (on ? markWidth : 0);
    look.alpha = on ? 1 : 0.5;
    look.markScale = on ? 1 : 0;
    look.labelX = on ? markWidth / 2 : 0;
    return look;
}

void FilterToggle::Apply(const Look& look) {
    // Stored on each tween step too, so it matches what is on screen and not the target.
    _shown = look;
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetSizeDelta({look.width, rect.SizeDelta().y});
    Group().SetAlpha(look.alpha);
    if (auto* mark = checkMark.Get()) {
        mark->GetTransform().SetLocalScale({look.markScale, look.markScale, 1});
    }
    if (auto* text = label.Get()) {
        auto& labelRect = platform::ui::EnsureRect(text->GetObject());
        labelRect.SetAnchoredPosition({look.labelX, labelRect.AnchoredPosition().y});
    }
}

void FilterToggle::Initialize(bool on) {
    // Stops a running flip, whose next step would otherwise overwrite the look set here.
    platform::tween::Tweens::Kill(*this);
    isOn = on;
    Apply(LookOf(on));
}

void FilterToggle::Toggle() {
    isOn = !isOn;
    const Look from = _shown;
    // Measured once per flip; a label text that changes during the animation doesn't alter the
    // target width.
    const Look to = LookOf(isOn);
    platform::tween::Tweens::Kill(*this);
    // The tween holds a Ref and looks the chip up on each step, so a step does nothing once the
    // chip is gone.
    const platform::engine::Ref<FilterToggle> self(*this);
    platform::tween::Tweens::Float(
        0, 1, AnimationSeconds,
        [self, from, to](double t) {
            if (auto* chip = self.Get()) {
                chip->Apply({from.width + (to.width - from.width) * t,
                             from.alpha + (to.alpha - from.alpha) * t,
                             from.markScale + (to.markScale - from.markScale) * t,
                             from.labelX + (to.labelX - from.labelX) * t});
            }
        })
        .SetEase(platform::tween::Ease::OutCubic)
        .SetTarget(*this);
    OnFilterChanged().Raise(filterTarget, isOn);
}

void FilterToggle::OnDestroy() {
    platform::tween::Tweens::Kill(*this);
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
