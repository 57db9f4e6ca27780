/*
 * Passes drag events either to this scroll view or to its parent. OnBeginDrag picks the receiver,
 * OnDrag and OnEndDrag keep to that choice, and OnEndDrag clears it for the next drag.
 */
#include "ui/layout/ScrollRectNested.h"

#include <cmath>

namespace ui {

void ScrollRectNested::SetParentScrollRect(platform::ui::ScrollRect* parent) {
    _parent = parent;
}

void ScrollRectNested::OnInitializePotentialDrag(platform::ui::PointerEventData& eventData) {
    // Both views prepare, because the direction, and with it the receiver, is not known until the
    // drag begins.
    if (auto* parent = _parent.Get()) {
        parent->OnInitializePotentialDrag(eventData);
    }
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollRectNested::OnBeginDrag(platform::ui::PointerEventData& eventData) {
    // A delta of (3, -5) is vertical, since 3 is less than 5.
    const bool horizontalDrag = std::abs(eventData.delta.x) >= std::abs(eventData.delta.y);
    auto* parent = _parent.Get();
    _routeToParent = parent && (horizontalDrag ? !Horizontal() : !Vertical());
    if (_routeToParent) {
        parent->OnBeginDrag(eventData);
    } else {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void ScrollRectNested::OnDrag(platform::ui::PointerEventData& eventData) {
    // A routed drag whose parent goes midway reaches neither view, as this one never saw it begin.
    if (!_routeToParent) {
        ScrollRect::OnDrag(eventData);
    } else if (auto* parent = _parent.Get()) {
        parent->OnDrag(eventData);
    }
}

void ScrollRectNested::OnEndDrag(platform::ui::PointerEventData& eventData) {
    if (!_routeToParent) {
        ScrollRect::OnEndDrag(eventData);
    } else if (auto* parent = _parent.Get()) {
        parent->OnEndDrag(eventData);
    }
    _routeToParent = false;
}

}  // namespace ui
