/*
 * Each slide builds a full two-axis target from one new coordinate and one current coordinate, and
 * a shared helper tweens the anchored position to it.
 */
#include "ui/AnchoredSlide.h"

#include "platform/ui/RectTransform.h"

namespace ui {

using platform::engine::Vector2;
using platform::tween::Tweens;

namespace {

platform::tween::TweenHandle SlideTo(platform::ui::RectTransform& rect, Vector2 to,
                                     double seconds) {
    return Tweens::To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                               [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, to, seconds)
        .SetTarget(rect);
}

}  // namespace

platform::tween::TweenHandle SlideAnchoredX(platform::ui::RectTransform& rect, double x,
                                            double seconds) {
    // The setter writes both axes on each step, so y is read once here and stays the target's y
    // throughout.
    return SlideTo(rect, {x, rect.AnchoredPosition().y}, seconds);
}

platform::tween::TweenHandle SlideAnchoredY(platform::ui::RectTransform& rect, double y,
                                            double seconds) {
    return SlideTo(rect, {rect.AnchoredPosition().x, y}, seconds);
}

}  // namespace ui
