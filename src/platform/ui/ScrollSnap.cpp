/*
 * Slides or jumps a ScrollRect's content from page to page by setting its anchored position
 * directly. Pages and scroll rect are looked up again when needed; what is kept is the current
 * page, the page at the start of a drag and the running slide. The end of a drag picks a target
 * for GoToPage, which sets up the slide that Update plays, and the ScrollRect notices the new
 * position in its own LateUpdate.
 */
#include "platform/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/internal/Axis.h"

namespace platform::ui {

using internal::At;
using internal::SetAt;

ScrollRect* ScrollSnap::Scroll() const {
    ScrollRect* scroll = GetObject().GetComponent<ScrollRect>();
    return scroll && scroll->Content() ? scroll : nullptr;
}

int ScrollSnap::Axis() const {
    ScrollRect* scroll = Scroll();
    return scroll && !scroll->Horizontal() ? 1 : 0;
}

// Inactive children take no number, so switching one off shifts the index of the pages after it.
std::vector<RectTransform*> ScrollSnap::Pages() const {
    std::vector<RectTransform*> pages;
    ScrollRect* scroll = Scroll();
    if (!scroll) {
        return pages;
    }
    for (Object* child : scroll->Content()->GetObject().Children()) {
        if (RectTransform* rt = AsRect(*child); rt && child->ActiveSelf()) {
            pages.push_back(rt);
        }
    }
    return pages;
}

int ScrollSnap::PageCount() const {
    return static_cast<int>(Pages().size());
}

Vector2 ScrollSnap::PagePosition(int page) const {
    ScrollRect* scroll = Scroll();
    const auto pages = Pages();
    if (!scroll || pages.empty()) {
        return {};
    }
    page = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
    RectTransform& view = scroll->ViewRect();
    RectTransform& content = *scroll->Content();
    const RectTransform& target = *pages[static_cast<std::size_t>(page)];
    const Vector2 c = target.GetRect().Center();
    const Vector3 pageCenter = view.InverseTransformPoint(target.TransformPoint({c.x, c.y, 0}));
    const Vector2 viewCenter = view.GetRect().Center();
    const int axis = Axis();
    Vector2 position = content.AnchoredPosition();
    double shift = At(viewCenter, axis) - (axis == 0 ? pageCenter.x : pageCenter.y);
    if (scroll->GetMovementType() != MovementType::Unrestricted) {
        scroll->UpdateBounds();
        const auto& viewBounds = scroll->ViewBounds();
        const auto& contentBounds = scroll->ContentBounds();
        // Keep the content covering the view: min(content) + shift <= min(view) and
        // max(content) + shift >= max(view).
        const double low = At(viewBounds.max, axis) - At(contentBounds.max, axis);
        const double high = At(viewBounds.min, axis) - At(contentBounds.min, axis);
        // low exceeds high only when the content box is smaller than the view, and std::clamp
        // needs them in order. With a view from -400 to 400 and a content from -400 to 1900, low
        // is -1500 and high 0, so a last page centred at 1550 gets -1500, not -1550.
        if (low <= high) {
            shift = std::clamp(shift, low, high);
        }
    }
    SetAt(position, axis, At(position, axis) + shift);
    return position;
}

int ScrollSnap::NearestPage() const {
    ScrollRect* scroll = Scroll();
    const int count = PageCount();
    if (!scroll || count == 0) {
        return 0;
    }
    const int axis = Axis();
    const double current = At(scroll->Content()->AnchoredPosition(), axis);
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int page = 0; page < count; ++page) {
        const double d = std::abs(At(PagePosition(page), axis) - current);
        // The comparison is strict, so of several pages held at the same limit the first wins.
        if (d < bestDistance) {
            best = page;
            bestDistance = d;
        }
    }
    return best;
}

// The page is stored before the event, so a listener that calls NextPage counts from the new one.
void ScrollSnap::SetCurrent(int page) {
    if (page != _currentPage) {
        _currentPage = page;
        PageChanged.Raise(page);
    }
}

void ScrollSnap::GoToPage(int page, bool animate) {
    ScrollRect* scroll = Scroll();
    const int count = PageCount();
    if (!scroll || count == 0) {
        return;
    }
    // Callers may pass one step too far: NextPage on the last page leads back to that page.
    page = std::clamp(page, 0, count - 1);
    scroll->StopMovement();
    _to = PagePosition(page);
    if (!animate || _duration <= 0) {
        _moving = false;
        scroll->Content()->SetAnchoredPosition(_to);
    } else {
        _from = scroll->Content()->AnchoredPosition();
        _elapsed = 0;
        _moving = true;
    }
    // Comes last because a listener may call GoToPage itself, and nothing after this overwrites
    // that call's slide.
    SetCurrent(page);
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    _moving = false;
    // During a slide the current page is already its goal, so a swipe begun then counts from
    // there.
    _dragStartPage = _currentPage;
}

void ScrollSnap::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !Scroll()) {
        return;
    }
    const int axis = Axis();
    const double swipe = At(eventData.position - eventData.pressPosition, axis);
    int target = NearestPage();
    // Pressed at x 500 and released at 430 is a swipe of -70, past the default 50, so the next
    // page is shown. A threshold of 0 turns swipes off.
    if (std::abs(swipe) >= _swipeThreshold && _swipeThreshold > 0) {
        // Content follows the finger: dragging left (x falls) or up (y rises) shows the next page.
        const bool forward = axis == 0 ? swipe < 0 : swipe > 0;
        target = _dragStartPage + (forward ? 1 : -1);
    }
    GoToPage(target);
}

// Takes up the nearest page without raising PageChanged.
void ScrollSnap::OnEnable() {
    _moving = false;
    _currentPage = NearestPage();
}

void ScrollSnap::Update() {
    ScrollRect* scroll = Scroll();
    if (!_moving || !scroll) {
        return;
    }
    _elapsed += engine::Time::UnscaledDeltaTime();
    const double t = std::min(1.0, _elapsed / _duration);
    // Halfway through the time the content has covered 1 - 0.125 = 0.875 of the way.
    const double eased = 1 - std::pow(1 - t, 3);
    scroll->StopMovement();
    scroll->Content()->SetAnchoredPosition(_from + (_to - _from) * eased);
    if (t >= 1) {
        _moving = false;
    }
}

}  // namespace platform::ui
