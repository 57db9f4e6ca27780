/*
 * Moves a content rect inside a view in answer to drags, the wheel, scrollbars and its own
 * velocity. Input handlers move the content or set state; LateUpdate then applies spring and
 * inertia, and passes what changed to the scrollbars and OnValueChanged. The view and content
 * boxes are cached in members, so code that relies on them calls UpdateBounds first and again
 * after moving the content. The arithmetic is mostly left to ScrollMath.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/internal/Axis.h"

namespace platform::ui {
namespace {

using internal::At;
using internal::SetAt;

// Sizes closer than this count as equal in the normalised position.
constexpr double kSameSizeFloor = static_cast<double>(std::numeric_limits<float>::epsilon()) * 8;

}  // namespace

RectTransform* ScrollRect::Content() const {
    engine::Object* o = _content.Get();
    return o ? AsRect(*o) : nullptr;
}

// Taking the new content's place as the baseline keeps the swap itself from being reported as a
// scroll in the next LateUpdate. While inactive this is skipped, since OnEnable does the same.
void ScrollRect::SetContent(RectTransform* content) {
    _content = content ? &content->GetObject() : nullptr;
    if (IsScrolling()) {
        UpdateBounds();
        UpdatePrevData();
    }
}

RectTransform* ScrollRect::Viewport() const {
    engine::Object* o = _viewport.Get();
    return o ? AsRect(*o) : nullptr;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport ? &viewport->GetObject() : nullptr;
}

RectTransform& ScrollRect::ViewRect() const {
    RectTransform* viewport = Viewport();
    return viewport ? *viewport : EnsureRect(GetObject());
}

void ScrollRect::SetDecelerationRate(double rate) {
    _decelerationRate = std::clamp(rate, 0.0, 1.0);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    _horizontalScrollbar = scrollbar;
    // The old subscription is dropped first, so a replaced bar no longer moves the content; null
    // only detaches.
    _horizontalSubscription.Reset();
    if (scrollbar) {
        _horizontalSubscription = scrollbar->OnValueChanged.SubscribeScoped(
            [this](double v) { SetHorizontalNormalizedPosition(v); });
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    _verticalScrollbar = scrollbar;
    _verticalSubscription.Reset();
    if (scrollbar) {
        _verticalSubscription = scrollbar->OnValueChanged.SubscribeScoped(
            [this](double v) { SetVerticalNormalizedPosition(v); });
    }
}

Vector2 ScrollRect::NormalizedPosition() {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

double ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(double value) {
    SetNormalizedOnAxis(value, 0);
}

double ScrollRect::VerticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}

void ScrollRect::SetVerticalNormalizedPosition(double value) {
    SetNormalizedOnAxis(value, 1);
}

double ScrollRect::NormalizedOnAxis(int axis) {
    UpdateBounds();
    return ScrollMath::NormalizedOnAxis(_viewBounds, _contentBounds, axis, kSameSizeFloor);
}

// Places the content's min edge so that the given share of the hidden length lies before the view.
// With a view from 0 to 100 and a content 300 long, 0.5 gives hidden 200 and a target min of -100.
// The value isn't clamped, so 1.5 goes past the edge, and the axis moves even if scrolling on it
// is off.
void ScrollRect::SetNormalizedOnAxis(double value, int axis) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    UpdateBounds();
    const double hidden = At(_contentBounds.Size(), axis) - At(_viewBounds.Size(), axis);
    const double targetMin = At(_viewBounds.min, axis) - value * hidden;
    // The content's parent is the viewport, so view units are anchored-position units.
    const double shift = targetMin - At(_contentBounds.min, axis);
    // Shifts up to 0.01 are ignored. A larger one also ends the fling on this axis, which would
    // otherwise carry the content away from the place just set; the other axis keeps its speed.
    if (std::abs(shift) > 0.01) {
        Vector2 position = content->AnchoredPosition();
        SetAt(position, axis, At(position, axis) + shift);
        content->SetAnchoredPosition(position);
        SetAt(_velocity, axis, 0);
        UpdateBounds();
    }
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = ViewRect();
    const Rect viewRect = view.GetRect();
    _viewBounds = {viewRect.Min(), viewRect.Max()};
    RectTransform* content = Content();
    if (!content) {
        _contentBounds = {};
        return;
    }
    _contentBounds = ScrollMath::FitToView(ScrollMath::MeasureContent(view, *content),
                                           _viewBounds.Size(), content->Pivot());
}

// Uses the boxes as last measured, so delta must be counted from where the content stood at that
// UpdateBounds.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    return ScrollMath::CalculateOffset(_viewBounds, _contentBounds, _horizontal, _vertical,
                                       _movementType != MovementType::Unrestricted, delta);
}

double ScrollRect::RubberDelta(double overStretching, double viewSize) {
    return ScrollMath::RubberDelta(overStretching, viewSize);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (content && ScrollMath::MoveContent(*content, position, _horizontal, _vertical)) {
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        _velocity = {0, 0};
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsScrolling()) {
        return;
    }
    UpdateBounds();
    _pointerStartLocalCursor = {0, 0};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.pressPosition,
                                                             eventData.PressEventCamera(),
                                                             _pointerStartLocalCursor);
    _contentStartPosition = Content()->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !IsScrolling()) {
        return;
    }
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            ViewRect(), eventData.position, eventData.PressEventCamera(), cursor)) {
        return;
    }
    UpdateBounds();
    // Worked out from the start of the drag rather than added to the last position, since that one
    // may already be shortened by the rubber band, which would then be applied twice.
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    // The delta runs from the content's current position because the boxes were just measured
    // there.
    const Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    SetContentAnchoredPosition(ScrollMath::DragTarget(position, offset, _viewBounds.Size(),
                                                      _movementType == MovementType::Elastic));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        _dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsScrolling()) {
        return;
    }
    UpdateBounds();
    const Vector2 delta = ScrollMath::WheelDelta(eventData.scrollDelta, _horizontal, _vertical);
    _wheelScrolling = true;
    const Vector2 current = Content()->AnchoredPosition();
    Vector2 position = current + delta * _scrollSensitivity;
    // Elastic may go past the edge here; LateUpdate springs it back.
    if (_movementType == MovementType::Clamped) {
        position = position + CalculateOffset(position - current);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    if (Content()) {
        UpdateBounds();
        UpdatePrevData();
    }
}

// With the drag cleared, drag events that still arrive after a re-enable are ignored until a new
// OnBeginDrag.
void ScrollRect::OnDisable() {
    _dragging = false;
    _wheelScrolling = false;
    _velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    UpdateBounds();
    const double dt = engine::Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    // A frame without time moves nothing, and the drag velocity divides by dt; changes are still
    // reported below.
    if (dt > 0) {
        if (!_dragging &&
            (!ScrollMath::Same(offset, {0, 0}) || !ScrollMath::Same(_velocity, {0, 0}))) {
            const Vector2 current = content->AnchoredPosition();
            const ScrollMath::Motion motion{_movementType == MovementType::Elastic,
                                            _wheelScrolling ? _elasticity * 3 : _elasticity,
                                            _inertia, _decelerationRate};
            Vector2 position = ScrollMath::FreeMotionStep(current, offset, _velocity, motion, dt);
            // The step may have crossed an edge, so the offset is taken again for the planned move
            // and added before the content is placed.
            if (_movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - current);
                position = position + offset;
            }
            SetContentAnchoredPosition(position);
        }
        // Must run before UpdatePrevData, which overwrites the position the movement is measured
        // from. From rest, 10 units in 0.02 s is 500 per second, of which 0.2 is taken: velocity
        // 100.
        if (_dragging && _inertia) {
            _velocity = ScrollMath::DragVelocity(_velocity,
                                                 content->AnchoredPosition() - _prevPosition, dt);
        }
    }
    if (!(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        !ScrollMath::Same(content->AnchoredPosition(), _prevPosition)) {
        // Bars come first, so listeners find them up to date. The baseline is taken after the
        // event, so a move a listener makes through this class isn't reported again in the next
        // frame.
        UpdateScrollbars(offset);
        OnValueChanged.Raise(NormalizedPosition());
        UpdatePrevData();
    }
    _wheelScrolling = false;
}

// Copies the cached boxes without measuring, so they must be current.
void ScrollRect::UpdatePrevData() {
    RectTransform* content = Content();
    _prevPosition = content ? content->AnchoredPosition() : Vector2{};
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? _horizontalScrollbar.Get() : _verticalScrollbar.Get();
        if (!bar) {
            continue;
        }
        const double contentSize = At(_contentBounds.Size(), axis);
        // View 100 and content 400 give a handle of 0.25; pulled 20 past an edge it shrinks to 80
        // / 400 = 0.2.
        const double size =
            contentSize > 0
                ? internal::Clamp01((At(_viewBounds.Size(), axis) - std::abs(At(offset, axis))) /
                                    contentSize)
                : 1;
        bar->SetSize(size);
        // A notification here would come back through the subscription as a SetNormalizedOnAxis
        // call, which can move the content and stop its velocity.
        bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
    }
}

}  // namespace platform::ui
