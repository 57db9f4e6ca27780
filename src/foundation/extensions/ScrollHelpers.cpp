/*
 * Scrolls a scroll rect by tweening a value from 0 to 1 and interpolating between a start taken at
 * the call and the target. The edge helpers go through ScrollToNormalizedPosition. ScrollToChild
 * works out a content position with GetScrollToChildPosition and hands it to
 * ScrollToAnchoredPosition, which also stops at the scroll limits. The tween callbacks hold the
 * scroll rect by reference, so it must outlive its tweens.
 */
#include "foundation/extensions/ScrollHelpers.h"

#include <algorithm>
#include <utility>

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace foundation::ExtensionMethods {

using platform::engine::Vector2;
using platform::tween::Ease;
using platform::tween::TweenHandle;
using platform::tween::Tweens;
using platform::ui::RectTransform;
using platform::ui::ScrollRect;
using platform::ui::TextAnchor;

namespace {

// The clamp keeps an ease that overshoots 1 from carrying the scroll past its target.
Vector2 Lerp(Vector2 start, Vector2 target, double value) {
    return start + (target - start) * std::clamp(value, 0.0, 1.0);
}

// One axis of a child position: the part worked out around the view's centre, moved for
// content anchors that measure the anchored position from elsewhere than the centre (w is
// half the view's size on that axis).
double ChildAxis(double part, double offset, double w, double anchorMin, double anchorMax) {
    // With w = 100, anchors at 0.5 cancel out (-50 + 50), anchors at 0 add 100 and anchors at 1
    // subtract 100. Anchors stretched from 0 to 1 add nothing.
    double value = part + offset - w * anchorMin;
    if (anchorMax < 1) {
        value += w * (1 - anchorMax);
    }
    return value;
}

}  // namespace

void ScrollToNormalizedPosition(ScrollRect& s, Vector2 target, double scrollTime, Ease ease) {
    const Vector2 start = s.NormalizedPosition();
    Tweens::Float(
        0, 1, scrollTime,
        [&s, start, target](double v) { s.SetNormalizedPosition(Lerp(start, target, v)); })
        .SetEase(ease)
        .SetTarget(s);
}

void ScrollToTop(ScrollRect& s, double scrollTime, Ease ease) {
    // The other coordinate is both start and target, so each step writes it back and it stays
    // where it was at the call.
    ScrollToNormalizedPosition(s, {s.HorizontalNormalizedPosition(), 1}, scrollTime, ease);
}

void ScrollToBottom(ScrollRect& s, double scrollTime, Ease ease) {
    ScrollToNormalizedPosition(s, {s.HorizontalNormalizedPosition(), 0}, scrollTime, ease);
}

void ScrollToLeft(ScrollRect& s, double scrollTime, Ease ease) {
    ScrollToNormalizedPosition(s, {0, s.VerticalNormalizedPosition()}, scrollTime, ease);
}

void ScrollToRight(ScrollRect& s, double scrollTime, Ease ease) {
    ScrollToNormalizedPosition(s, {1, s.VerticalNormalizedPosition()}, scrollTime, ease);
}

Vector2 GetScrollToChildPosition(ScrollRect& s, const RectTransform* childToFocus,
                                 TextAnchor relativeToViewport, double offsetX, double offsetY) {
    const RectTransform* content = s.Content();
    if (!childToFocus || !content) {
        return {0, 0};
    }
    const platform::engine::Transform& view = s.GetTransform();
    // Both points are taken into the view's local space, so their difference is in the same units
    // as the view's size, whatever the scale of the canvas.
    const auto contentPosition = view.InverseTransformPoint(content->Position());
    const auto childPosition = view.InverseTransformPoint(childToFocus->Position());
    const double dx = contentPosition.x - childPosition.x;
    const double dy = contentPosition.y - childPosition.y;
    const RectTransform* ownRect = platform::ui::AsRect(s.GetObject());
    // Without a rect transform the size is zero, and all nine places fall together on the centre.
    const Vector2 size = ownRect ? ownRect->GetRect().Size() : Vector2{};
    const double w = size.x / 2;
    const double h = size.y / 2;

    // Relies on the TextAnchor values running left, centre, right within upper, middle, lower: 4
    // gives column 1 and row 1, the centre.
    const int anchor = static_cast<int>(relativeToViewport);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // In a view of 400 x 300 with the child 30 right of and 200 below the content's pivot, dx is
    // -30 and dy is 200. The centre needs (-30, 200); the upper-left corner needs (-230, 350),
    // before offsets and anchors are applied.
    const double xPart = column == 0 ? dx - w : column == 1 ? dx : dx + w;
    const double yPart = row == 0 ? dy + h : row == 1 ? dy : dy - h;

    const Vector2 anchorMin = content->AnchorMin();
    const Vector2 anchorMax = content->AnchorMax();
    const Vector2 current = content->AnchoredPosition();
    const double y = ChildAxis(yPart, offsetY, h, anchorMin.y, anchorMax.y);
    const double x =
        s.Horizontal() ? ChildAxis(xPart, offsetX, w, anchorMin.x, anchorMax.x) : current.x;
    return s.Vertical() ? Vector2{x, y} : Vector2{x, current.y};
}

void ScrollToChild(ScrollRect& s, const RectTransform* childToFocus, double scrollTime, Ease ease,
                   TextAnchor relativeToViewport, std::function<void()> onComplete, double offsetX,
                   double offsetY) {
    // Without this check the (0, 0) answered for a null child would be taken as a real target.
    // onComplete does not run here.
    if (!childToFocus) {
        return;
    }
    ScrollToAnchoredPosition(
        s, GetScrollToChildPosition(s, childToFocus, relativeToViewport, offsetX, offsetY),
        scrollTime, ease, std::move(onComplete));
}

TweenHandle ScrollToAnchoredPosition(ScrollRect& s, Vector2 target, double scrollTime, Ease ease,
                                     std::function<void()> onComplete) {
    // Returns before onComplete is attached, so it is not called when there is no content.
    if (!s.Content()) {
        return {};
    }
    const Vector2 start = s.Content()->AnchoredPosition();
    TweenHandle tween = Tweens::Float(0, 1, scrollTime, [&s, start, target](double v) {
        // The content is looked up again on every step, as it may be replaced or removed while the
        // tween runs.
        if (RectTransform* content = s.Content()) {
            content->SetAnchoredPosition(Lerp(start, target, v));
        }
    });
    // The limit check completes the tween, so it runs as an update handler (handlers may end
    // their own tween; setters may not) right after each step.
    tween.SetEase(ease).SetTarget(s).OnUpdate([&s, tween] {
        const Vector2 read = s.NormalizedPosition();
        const Vector2 clamped{std::clamp(read.x, 0.0, 1.0), std::clamp(read.y, 0.0, 1.0)};
        const Vector2 d = clamped - read;
        // Compares the squared distance, so corrections shorter than 0.00001 count as rounding
        // noise and do not end the scroll. A reading of (0.5, 1.02) is 0.02 off and is set back to
        // (0.5, 1).
        if (d.x * d.x + d.y * d.y >= 1e-10) {
            s.SetNormalizedPosition(clamped);
            tween.Complete();
        }
    });
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
    return tween;
}

}  // namespace foundation::ExtensionMethods
