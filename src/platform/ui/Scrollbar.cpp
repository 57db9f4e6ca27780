/*
 * Shows a value and a size as the position and length of a handle on its track, and turns dragging
 * into a new value. Set limits the value, snaps it to steps and reports a change, while
 * UpdateVisuals writes the result to the handle's anchors as fractions of the track.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/engine/Object.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/internal/Axis.h"

namespace platform::ui {

using internal::At;
using internal::SetAt;

void Scrollbar::SetSize(double size) {
    _size = internal::Clamp01(size);
    UpdateVisuals();
}

// The current value is snapped to the new steps at once, which may raise OnValueChanged.
void Scrollbar::SetNumberOfSteps(int steps) {
    _steps = steps < 0 ? 0 : steps;
    Set(_value, true);
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

RectTransform* Scrollbar::HandleRect() const {
    engine::Object* o = _handle.Get();
    return o ? AsRect(*o) : nullptr;
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    _handle = handle ? &handle->GetObject() : nullptr;
    UpdateVisuals();
}

int Scrollbar::Axis() const {
    return _direction == ScrollbarDirection::LeftToRight ||
                   _direction == ScrollbarDirection::RightToLeft
               ? 0
               : 1;
}

bool Scrollbar::Reversed() const {
    return _direction == ScrollbarDirection::RightToLeft ||
           _direction == ScrollbarDirection::TopToBottom;
}

// Anchors are fractions of the parent's rect, so drags are measured on that same rect.
RectTransform& Scrollbar::Track() const {
    RectTransform* handle = HandleRect();
    RectTransform* parent = handle ? handle->ParentRect() : nullptr;
    return parent ? *parent : EnsureRect(GetObject());
}

void Scrollbar::Set(double value, bool notify) {
    value = internal::Clamp01(value);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Fewer than 2 steps leave the value
    // continuous.
    if (_steps > 1) {
        value = std::round(value * (_steps - 1)) / (_steps - 1);
    }
    // Compared after snapping, so moves within a step raise nothing.
    const bool changed = value != _value;
    _value = value;
    UpdateVisuals();
    if (changed && notify) {
        OnValueChanged.Raise(_value);
    }
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = HandleRect();
    if (!handle) {
        return;
    }
    const int axis = Axis();
    // Value 1 and size 0.25 give 0.75 to 1, or 0 to 0.25 when reversed.
    double low = _value * (1 - _size);
    double high = low + _size;
    if (Reversed()) {
        const double mirroredLow = 1 - high;
        high = 1 - low;
        low = mirroredLow;
    }
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    SetAt(min, axis, low);
    SetAt(max, axis, high);
    handle->SetAnchors(min, max);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Cleared first, so a refused start can't leave an earlier drag running.
    _dragging = false;
    if (eventData.button != PointerButton::Left || !IsInteractable()) {
        return;
    }
    _dragging = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        Track(), eventData.pressPosition, eventData.PressEventCamera(), _dragStartCursor);
    _dragStartValue = _value;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !IsInteractable()) {
        return;
    }
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            Track(), eventData.position, eventData.PressEventCamera(), cursor)) {
        return;
    }
    const int axis = Axis();
    // The length the handle can travel: a track of 400 and size 0.25 leave 300, so moving 150 adds
    // 0.5. A handle that fills the track leaves 0, which must not reach the division below.
    const double freeLength = At(Track().GetRect().Size(), axis) * (1 - _size);
    if (freeLength <= 0) {
        return;
    }
    double moved = (At(cursor, axis) - At(_dragStartCursor, axis)) / freeLength;
    if (Reversed()) {
        moved = -moved;
    }
    // Counted from the drag's start, so slow moves add up instead of being rounded away between
    // steps.
    SetValue(_dragStartValue + moved);
}

}  // namespace platform::ui
