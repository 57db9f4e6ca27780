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

bool Same(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10;
}

bool Approximately(double a, double b) {
    const double scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) <
           std::max(1e-6 * scale, static_cast<double>(std::numeric_limits<float>::epsilon()) * 8);
}

// A critically damped spring step towards target (no speed limit).
double SmoothDamp(double current, double target, double& velocity, double smoothTime, double dt) {
    smoothTime = std::max(0.0001, smoothTime);
    const double omega = 2 / smoothTime;
    const double x = omega * dt;
    const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double change = current - target;
    const double temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    double output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::Content() const {
    engine::Object* o = _content.Get();
    return o ? AsRect(*o) : nullptr;
}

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
    const double contentSize = At(_contentBounds.Size(), axis);
    const double viewSize = At(_viewBounds.Size(), axis);
    const double viewMin = At(_viewBounds.min, axis);
    const double contentMin = At(_contentBounds.min, axis);
    if (contentSize <= viewSize || Approximately(contentSize, viewSize)) {
        return viewMin > contentMin ? 1 : 0;
    }
    return (viewMin - contentMin) / (contentSize - viewSize);
}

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
    Vector2 min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Vector2 max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 p = view.InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5;
    const Vector2 viewSize = _viewBounds.Size();
    for (int axis = 0; axis < 2; ++axis) {
        const double excess = At(viewSize, axis) - At(size, axis);
        if (excess > 0) {
            SetAt(center, axis, At(center, axis) - excess * (At(content->Pivot(), axis) - 0.5));
            SetAt(size, axis, At(viewSize, axis));
        }
    }
    _contentBounds = {center - size * 0.5, center + size * 0.5};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector2 min = _contentBounds.min + delta;
    const Vector2 max = _contentBounds.max + delta;
    if (_horizontal) {
        const double minOffset = _viewBounds.min.x - min.x;
        const double maxOffset = _viewBounds.max.x - max.x;
        if (minOffset < -0.001) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        const double minOffset = _viewBounds.min.y - min.y;
        const double maxOffset = _viewBounds.max.y - max.y;
        if (maxOffset > 0.001) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001) {
            offset.y = minOffset;
        }
    }
    return offset;
}

double ScrollRect::RubberDelta(double overStretching, double viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    const double sign = overStretching < 0 ? -1 : 1;
    return (1 - 1 / (std::abs(overStretching) * 0.55 / viewSize + 1)) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (!Same(position, current)) {
        content->SetAnchoredPosition(position);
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
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    position = position + offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            const double o = At(offset, axis);
            if (o != 0) {
                SetAt(position, axis,
                      At(position, axis) - RubberDelta(o, At(_viewBounds.Size(), axis)));
            }
        }
    }
    SetContentAnchoredPosition(position);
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
    Vector2 delta = eventData.scrollDelta;
    delta.y = -delta.y;
    if (_vertical && !_horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    _wheelScrolling = true;
    const Vector2 current = Content()->AnchoredPosition();
    Vector2 position = current + delta * _scrollSensitivity;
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
    if (dt > 0) {
        if (!_dragging && (!Same(offset, {0, 0}) || !Same(_velocity, {0, 0}))) {
            const Vector2 current = content->AnchoredPosition();
            Vector2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                    double speed = At(_velocity, axis);
                    const double smoothTime = _wheelScrolling ? _elasticity * 3 : _elasticity;
                    SetAt(position, axis,
                          SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis), speed,
                                     smoothTime, dt));
                    SetAt(_velocity, axis, std::abs(speed) < 1 ? 0 : speed);
                } else if (_inertia) {
                    double v = At(_velocity, axis) * std::pow(_decelerationRate, dt);
                    v = std::abs(v) < 1 ? 0 : v;
                    SetAt(_velocity, axis, v);
                    SetAt(position, axis, At(position, axis) + v * dt);
                } else {
                    SetAt(_velocity, axis, 0);
                }
            }
            if (_movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - current);
                position = position + offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            const Vector2 moved = content->AnchoredPosition() - _prevPosition;
            const Vector2 target = moved * (1 / dt);
            const double t = std::clamp(dt * 10, 0.0, 1.0);
            _velocity = _velocity + (target - _velocity) * t;
        }
    }
    if (!(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        !Same(content->AnchoredPosition(), _prevPosition)) {
        UpdateScrollbars(offset);
        OnValueChanged.Raise(NormalizedPosition());
        UpdatePrevData();
    }
    _wheelScrolling = false;
}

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
        const double size =
            contentSize > 0
                ? internal::Clamp01((At(_viewBounds.Size(), axis) - std::abs(At(offset, axis))) /
                                    contentSize)
                : 1;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
    }
}

}  // namespace platform::ui
