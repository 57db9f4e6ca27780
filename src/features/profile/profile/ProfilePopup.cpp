/*
 * Puts the panel into its start pose at once and then hands height, alpha, y position and scale to
 * four separate tweens. They share one helper, which looks the panel up again at each step and
 * leaves it alone once it is gone, so closing the popup in mid-animation is harmless to the
 * tweens.
 */
#include "features/profile/profile/ProfilePopup.h"

#include <functional>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::ProfileV2 {

namespace {

constexpr double StartHeight = 220;
constexpr double StartScale = 0.5;

// A tween of one number of the panel while it lives.
platform::tween::TweenHandle TweenPanel(
    platform::engine::Object& panel, double from, double to, double seconds,
    std::function<void(platform::engine::Object&, double)> set) {
    // The tween outlives this call, so it keeps a Ref to check at each step instead of the bare
    // reference.
    const platform::engine::Ref<platform::engine::Object> target(panel);
    return platform::tween::Tweens::Float(from, to, seconds,
                                          [target, set = std::move(set)](double value) {
                                              if (auto* object = target.Get()) {
                                                  set(*object, value);
                                              }
                                          })
        .SetTarget(panel);
}

}  // namespace

void ProfilePopup::PlayEnterAnimation() {
    auto* panel = popupHolder.Get();
    if (!panel) {
        return;
    }
    using platform::tween::Ease;
    using platform::ui::EnsureRect;
    auto& rect = EnsureRect(*panel);
    // The alpha tween works through a CanvasGroup, so a panel that has none gets one here.
    auto* group = panel->GetComponent<platform::ui::CanvasGroup>();
    if (!group) {
        group = &panel->AddComponent<platform::ui::CanvasGroup>();
    }
    // A size is set as a pair, so the width is read once and written back with each new height.
    const double width = rect.SizeDelta().x;
    // The start pose is applied now because the height and alpha tweens wait for the delay; until
    // then the panel would show at full size.
    rect.SetSizeDelta({width, StartHeight});
    group->SetAlpha(0);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, startPopupPos.first});
    rect.SetLocalScale({StartScale, StartScale, 1});
    // With the default speed of 0.5 the delay is 0.125 s: slide and scale end at 0.5 s, height and
    // alpha at 0.625 s.
    const double delay = speed * 0.25;
    TweenPanel(*panel, StartHeight, targetPopupHeight, speed,
               [width](platform::engine::Object& o, double h) {
                   EnsureRect(o).SetSizeDelta({width, h});
               })
        .SetDelay(delay)
        .SetEase(Ease::OutBack);
    TweenPanel(*panel, 0, 1, speed, [](platform::engine::Object& o, double a) {
        if (auto* g = o.GetComponent<platform::ui::CanvasGroup>()) {
            g->SetAlpha(a);
        }
    }).SetDelay(delay);
    TweenPanel(*panel, startPopupPos.first, startPopupPos.second, speed,
               [](platform::engine::Object& o, double y) {
                   // x is read afresh at each step, so this tween drives y alone.
                   auto& r = EnsureRect(o);
                   r.SetAnchoredPosition({r.AnchoredPosition().x, y});
               })
        .SetEase(Ease::OutBack);
    TweenPanel(*panel, StartScale, 1, speed, [](platform::engine::Object& o, double s) {
        EnsureRect(o).SetLocalScale({s, s, 1});
    });
}

}  // namespace features::profile::ProfileV2
