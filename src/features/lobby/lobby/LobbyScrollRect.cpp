/*
 * Moves a content rect inside a view by drag, wheel, inertia and tweens, with the arithmetic left
 * to ScrollMath. Everything works on cached state: the boxes of view and content, measured by
 * UpdateBounds, and the current anchored position. Code that moves the content must shift its box
 * by the same amount, or offsets and normalised positions go wrong until the next measurement.
 * LateUpdate runs the free motion, then compares the state with the previous snapshot and raises
 * onValueChanged if it differs.
 */
#include "features/lobby/lobby/LobbyScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/config/Device.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace features::lobby {
namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::ui::PointerButton;
using platform::ui::PointerEventData;
using platform::ui::RectTransform;
using platform::ui::ScrollMath;

// Sizes closer than this count as equal in the normalised position.
constexpr double kSameSizeFloor = static_cast<double>(std::numeric_limits<float>::min()) * 8;

// Axis 0 is x and any other value is y, which lets one formula serve both directions.
double At(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void SetAt(Vector2& v, int axis, double value) {
    (axis == 0 ? v.x : v.y) = value;
}

Vector2 Clamp01(Vector2 v) {
    return {std::clamp(v.x, 0.0, 1.0), std::clamp(v.y, 0.0, 1.0)};
}

}  // namespace

using Bounds = LobbyScrollRect::Bounds;

RectTransform* LobbyScrollRect::Content() const {
    auto* o = _content.Get();
    return o ? platform::ui::AsRect(*o) : nullptr;
}

void LobbyScrollRect::SetContent(RectTransform* content) {
    _content = content ? &content->GetObject() : nullptr;
}

RectTransform* LobbyScrollRect::Viewport() const {
    auto* o = _viewport.Get();
    return o ? platform::ui::AsRect(*o) : nullptr;
}

void LobbyScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport ? &viewport->GetObject() : nullptr;
    SetDirtyCaching();
}

// Takes the cached view, else the assigned viewport, else this object's own rect. Each call also
// refreshes _viewRectRect and _viewBounds, and UpdateBounds depends on that side effect.
RectTransform& LobbyScrollRect::ViewRect() {
    RectTransform* view = nullptr;
    if (auto* resolved = _viewRect.Get()) {
        view = platform::ui::AsRect(*resolved);
    }
    if (!view) {
        view = Viewport();
    }
    if (!view) {
        view = &platform::ui::EnsureRect(GetObject());
    }
    _viewRect = &view->GetObject();
    _viewRectRect = view->GetRect();
    // The box is in the view's local space: a view 1000 wide with a centred pivot spans -500 to
    // 500.
    _viewBounds = {_viewRectRect.Center() - _viewRectRect.Size() * 0.5,
                   _viewRectRect.Center() + _viewRectRect.Size() * 0.5};
    return *view;
}

// Content is part of the condition, so code that has passed this check may dereference Content().
bool LobbyScrollRect::IsActive() const {
    return IsActiveAndEnabled() && Content();
}

void LobbyScrollRect::SetDirty() {
    if (IsActive()) {
        platform::ui::LayoutRebuilder::MarkLayoutForRebuild(platform::ui::EnsureRect(GetObject()));
    }
}

void LobbyScrollRect::SetDirtyCaching() {
    if (!IsActive()) {
        return;
    }
    platform::ui::CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
    SetDirty();
    // Dropping the cached view makes the next ViewRect call resolve it again and pick up a newly
    // assigned viewport.
    _viewRect = nullptr;
}

void LobbyScrollRect::OnEnable() {
    // Registration leads to Rebuild, which measures the boxes once layout is done.
    platform::ui::CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
    SetDirty();
}

void LobbyScrollRect::OnDisable() {
    platform::ui::CanvasUpdateRegistry::UnregisterForLayoutRebuild(*this);
    // Drag, wheel and glide state is cleared so that a view enabled again starts at rest.
    _dragging = false;
    _scrolling = false;
    _velocity = {0, 0};
    // Marked directly, because SetDirty does nothing once IsActive is false.
    platform::ui::LayoutRebuilder::MarkLayoutForRebuild(platform::ui::EnsureRect(GetObject()));
}

void LobbyScrollRect::OnDestroy() {
    platform::ui::CanvasUpdateRegistry::UnregisterForLayoutRebuild(*this);
    // The tween's setter captures this object, so it must not outlive it.
    _scrollTween.Kill();
}

void LobbyScrollRect::OnRectTransformDimensionsChange() {
    SetDirty();
}

// --- Bounds

Bounds LobbyScrollRect::MeasureContent(RectTransform& view) const {
    RectTransform* content = Content();
    return content ? ScrollMath::MeasureContent(view, *content) : Bounds{};
}

void LobbyScrollRect::UpdateBounds() {
    // The view comes first: this call refreshes _viewBounds, whose size FitToView needs below.
    RectTransform& view = ViewRect();
    _contentBounds = MeasureContent(view);
    if (RectTransform* content = Content()) {
        _contentBounds =
            ScrollMath::FitToView(_contentBounds, _viewBounds.Size(), content->Pivot());
    }
}

void LobbyScrollRect::ForceUpdate() {
    UpdateBounds();
}

// LateUpdate measures against this snapshot, both to detect changes and to derive the drag
// velocity.
void LobbyScrollRect::UpdatePrevData() {
    _prevPosition = _currentAnchoredPosition;
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

// Works from the rect stored by the last ViewRect call and leaves the content box alone while no
// view is cached. The box is not fitted to the view here; UpdateBounds does that.
void LobbyScrollRect::SetLayoutVertical() {
    _viewBounds = {_viewRectRect.Center() - _viewRectRect.Size() * 0.5,
                   _viewRectRect.Center() + _viewRectRect.Size() * 0.5};
    if (auto* view = _viewRect.Get()) {
        _contentBounds = MeasureContent(*platform::ui::AsRect(*view));
    }
}

void LobbyScrollRect::Rebuild(platform::ui::CanvasUpdate phase) {
    // Sizes are final only after layout. Taking the snapshot straight away makes the new layout
    // the baseline, so it does not raise onValueChanged by itself.
    if (phase == platform::ui::CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdatePrevData();
    }
}

// Gives the correction that brings the content back to the view's edge if it were moved by delta.
// Callers that clamp add it to their target position; unrestricted movement is passed on as a
// flag.
Vector2 LobbyScrollRect::CalculateOffset(Vector2 delta) const {
    return ScrollMath::CalculateOffset(_viewBounds, _contentBounds, _horizontal, _vertical,
                                       _movementType != MovementType::Unrestricted, delta);
}

double LobbyScrollRect::RubberDelta(double overStretching, double viewSize) {
    return ScrollMath::RubberDelta(overStretching, viewSize);
}

void LobbyScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    if (const auto moved = ScrollMath::MoveContent(*content, position, _horizontal, _vertical)) {
        // The shift is the difference from the old position, so it has to be applied before that
        // position is overwritten.
        ShiftContentBounds(*moved - _currentAnchoredPosition);
        _currentAnchoredPosition = *moved;
    }
}

void LobbyScrollRect::ShiftContentBounds(Vector2 delta) {
    // The content box moves with the content, so the offsets stay right until the next
    // measurement without asking the engine.
    _contentBounds = {_contentBounds.min + delta, _contentBounds.max + delta};
}

// --- Normalised position

Vector2 LobbyScrollRect::NormalizedPosition() const {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

// Both axes are set even if scrolling is locked on one, and values outside 0 to 1 are not clamped
// here.
void LobbyScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

double LobbyScrollRect::NormalizedOnAxis(int axis) const {
    return ScrollMath::NormalizedOnAxis(_viewBounds, _contentBounds, axis, kSameSizeFloor);
}

void LobbyScrollRect::SetNormalizedOnAxis(double value, int axis) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    UpdateBounds();
    // The part of the content that does not fit in the view, which is the distance between
    // positions 0 and 1.
    const double hidden = At(_contentBounds.Size(), axis) - At(_viewBounds.Size(), axis);
    Vector2 target = _currentAnchoredPosition;
    // Puts the content's lower edge value * hidden before the view's. With a view from 0 to 1000,
    // content from 0 to 1600 and value 0.5, hidden is 600 and the content moves by -300.
    SetAt(target, axis,
          At(_currentAnchoredPosition, axis) + (At(_viewBounds.min, axis) - value * hidden) -
              At(_contentBounds.min, axis));
    // Moves of a hundredth or less are skipped, which also leaves the velocity untouched.
    if (std::abs(At(target, axis) - At(_currentAnchoredPosition, axis)) > 0.01) {
        content->SetAnchoredPosition(target);
        ShiftContentBounds(target - _currentAnchoredPosition);
        _currentAnchoredPosition = target;
        // Leftover glide on this axis would carry the content away from the position just set.
        SetAt(_velocity, axis, 0);
    }
}

// --- Input

void LobbyScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // A left press stops a gliding list at once, even if no drag follows.
    if (eventData.button == PointerButton::Left) {
        _velocity = {0, 0};
    }
}

void LobbyScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive()) {
        return;
    }
    UpdateBounds();
    _pointerStartLocalCursor = {0, 0};
    // Travel counts from the press, not from where the drag was recognised. Pressed at 500 and
    // first dragged at 485, the content moves by -15 in a view of the same scale, even if the drag
    // began at 490.
    platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        ViewRect(), eventData.pressPosition, eventData.PressEventCamera(),
        _pointerStartLocalCursor);
    _contentStartPosition = _currentAnchoredPosition;
    _dragging = true;
}

void LobbyScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !IsActive()) {
        return;
    }
    Vector2 cursor;
    auto* view = _viewRect.Get();
    RectTransform& viewRect = view ? *platform::ui::AsRect(*view) : ViewRect();
    if (!platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect, eventData.position, eventData.PressEventCamera(), cursor)) {
        return;
    }
    // Computed from the fixed start each time rather than by adding up steps, so the content
    // follows the pointer without drift, also after being pulled past an edge.
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    SetContentAnchoredPosition(ScrollMath::DragTarget(position, offset, _viewBounds.Size(),
                                                      _movementType == MovementType::Elastic));
}

void LobbyScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        // The velocity is kept, and LateUpdate takes it over as inertia from the next step.
        _dragging = false;
    }
}

void LobbyScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) {
        return;
    }
    const Vector2 delta = ScrollMath::WheelDelta(eventData.scrollDelta, _horizontal, _vertical);
    // Remembered until the end of LateUpdate, which uses a larger elasticity value for that frame.
    if (eventData.isScrolling) {
        _scrolling = true;
    }
    Vector2 position = _currentAnchoredPosition + delta * scrollSensitivity;
    // Only clamped movement is corrected at once; elastic content may pass the edge here and is
    // brought back in LateUpdate.
    if (_movementType == MovementType::Clamped) {
        position = position + CalculateOffset(position - _currentAnchoredPosition);
    }
    SetContentAnchoredPosition(position);
}

// --- Frame step

void LobbyScrollRect::LateUpdate() {
    if (!Content()) {
        return;
    }
    // Unscaled time keeps the list moving when the game's time scale is slowed or zero.
    const double dt = platform::engine::Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    // A frame without elapsed time must not reach the velocity calculation or the motion step.
    if (dt > 0) {
        // Free motion runs only when the content is past an edge or still gliding, so a list at
        // rest is not measured every frame.
        if (!_dragging &&
            (!ScrollMath::Same(offset, {0, 0}) || !ScrollMath::Same(_velocity, {0, 0}))) {
            UpdateBounds();
            const Vector2 current = _currentAnchoredPosition;
            // In a frame with wheel input the elasticity is tripled, for example from 0.1 to 0.3.
            const ScrollMath::Motion motion{_movementType == MovementType::Elastic,
                                            _scrolling ? elasticity * 3.0 : elasticity, inertia,
                                            decelerationRate};
            Vector2 position = ScrollMath::FreeMotionStep(current, offset, _velocity, motion, dt);
            if (_movementType == MovementType::Clamped) {
                position = position + CalculateOffset(position - current);
            }
            SetContentAnchoredPosition(position);
        }
        // Uses the distance moved since the last snapshot, so it must run before UpdatePrevData
        // below.
        if (_dragging && inertia) {
            _velocity =
                ScrollMath::DragVelocity(_velocity, _currentAnchoredPosition - _prevPosition, dt);
        }
    }
    // A change in size counts as well as a move, since either can alter the normalised position.
    if (!(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        !ScrollMath::Same(_currentAnchoredPosition, _prevPosition)) {
        onValueChanged.Raise(NormalizedPosition());
        UpdatePrevData();
    }
    _scrolling = false;
}

// --- Tweened scrolls

void LobbyScrollRect::StartScrollTween(platform::tween::TweenHandle tween) {
    // Only one scroll may run at a time; two would pull the content to different places in the
    // same frame.
    _scrollTween.Kill();
    _scrollTween = std::move(tween);
}

// Interpolates between normalised positions and measures again at each step, so a target of 1
// still means the far end if the content grows on the way.
void LobbyScrollRect::ScrollToNormalizedPosition(Vector2 target, double time, Ease ease) {
    const Vector2 start = NormalizedPosition();
    StartScrollTween(platform::tween::Tweens::Float(0, 1, time,
                                                    [this, start, target](double t) {
                                                        // Eases that overshoot would otherwise take the
                                                        // content beyond the target.
                                                        t = std::clamp(t, 0.0, 1.0);
                                                        const Vector2 p =
                                                            start + (target - start) * t;
                                                        SetHorizontalNormalizedPosition(p.x);
                                                        SetVerticalNormalizedPosition(p.y);
                                                    })
                         .SetEase(ease)
                         .SetTarget(*this));
}

void LobbyScrollRect::ScrollToTop(double time, Ease ease) {
    // The other axis keeps its current value, which is read from the cached boxes, so these must
    // be fresh. On the y axis 1 is the top, on x 0 is the left.
    UpdateBounds();
    ScrollToNormalizedPosition({HorizontalNormalizedPosition(), 1}, time, ease);
}

void LobbyScrollRect::ScrollToLeft(double time, Ease ease) {
    UpdateBounds();
    ScrollToNormalizedPosition({0, VerticalNormalizedPosition()}, time, ease);
}

// Moves in anchored units and stops at the content's edge if the target lies beyond it. Without
// content it returns at once and onComplete is not called.
void LobbyScrollRect::ScrollToAnchoredPosition(Vector2 target, double time, Ease ease,
                                               std::function<void()> onComplete) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    const Vector2 start = content->AnchoredPosition();
    _anchoredTweenStopped = false;
    auto tween = platform::tween::Tweens::Float(0, 1, time, [this, start, target](double t) {
        // Once the edge is reached, any further call of the setter, such as one made while the
        // tween completes, must not push the content out again.
        if (_anchoredTweenStopped) {
            return;
        }
        t = std::clamp(t, 0.0, 1.0);
        SetContentAnchoredPosition(start + (target - start) * t);
        const Vector2 normalized = NormalizedPosition();
        const Vector2 clamped = Clamp01(normalized);
        // From 0 towards -1000 with 600 hidden, the position -700 gives about 1.17. It is clamped
        // to 1, the content returns to -600 and the scroll ends.
        if (!ScrollMath::Same(clamped, normalized)) {
            // Past an edge: stay on it and end the scroll there.
            SetNormalizedPosition(clamped);
            _anchoredTweenStopped = true;
            _scrollTween.Complete();
        }
    });
    tween.SetEase(ease).SetTarget(*this);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
    StartScrollTween(std::move(tween));
}

// Turns the distance between content and child into an anchored position, then scrolls there. The
// anchor says which side of the view the child should meet. Example for MiddleLeft: the view is
// 1000 wide, the content is anchored at the left and the child, 200 wide, sits 800 into it. The
// steps give -800 - 500 = -1300, then + 500 = -800, then + 100 = -700.
void LobbyScrollRect::ScrollToChild(RectTransform* child, double time, Ease ease,
                                    platform::ui::TextAnchor anchor,
                                    std::function<void()> onComplete, double offsetX,
                                    double offsetY) {
    RectTransform* content = Content();
    if (!child || !content) {
        return;
    }
    UpdateBounds();
    const auto& own = GetTransform();
    // Both points are brought into this object's space, so their difference is free of its scale
    // and place on screen.
    const Vector3 contentLocal = own.InverseTransformPoint(content->Position());
    const Vector3 childLocal = own.InverseTransformPoint(child->Position());
    Vector2 d{contentLocal.x - childLocal.x, contentLocal.y - childLocal.y};
    RectTransform* viewport = Viewport();
    const platform::ui::Rect viewportRect = viewport ? viewport->GetRect() : ViewRect().GetRect();
    const double w = viewportRect.width / 2;
    const double h = viewportRect.height / 2;
    using platform::ui::TextAnchor;
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            d.x -= w;
            break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            d.x += w;
            break;
        default:
            break;
    }
    // The signs are the reverse of the horizontal case because y grows upward.
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            d.y += h;
            break;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            d.y -= h;
            break;
        default:
            break;
    }
    const Vector2 anchorMin = content->AnchorMin();
    const Vector2 anchorMax = content->AnchorMax();
    // Anchored positions count from the content's anchors, while the distance so far refers to the
    // view's centre; these terms convert between the two.
    Vector2 target{d.x + offsetX - w * anchorMin.x, d.y + offsetY - h * anchorMin.y};
    if (anchorMax.x < 1) {
        target.x += w * (1 - anchorMax.x);
    }
    if (anchorMax.y < 1) {
        target.y += h * (1 - anchorMax.y);
    }
    // An axis that does not scroll keeps the content's present coordinate.
    target = ScrollMath::KeepFixedAxes(target, content->AnchoredPosition(), _horizontal, _vertical);
    // Half the child's width makes a centred child meet the view with its left edge instead of its
    // middle. The cap at 0 keeps left-anchored content from being pulled away from the view's left
    // edge.
    target.x = std::min(target.x + child->SizeDelta().x / 2, 0.0);
    ScrollToAnchoredPosition(target, time, ease, std::move(onComplete));
}

// --- Notch

void LobbyScrollRect::UpdateLayout() {
    // Without a device, a notch or an assigned layout the padding stays as it is.
    const auto* device = core::app::Device::Current();
    if (!device || !device->HasNotch() || !horizontalLayout) {
        return;
    }
    auto padding = horizontalLayout->Padding();
    // Only the left side changes, with 5 units of room beyond the notch, rounded to a whole
    // number: a width of 44.3 gives 49.
    padding.left = std::nearbyint(device->NotchWidth() + 5.0);
    horizontalLayout->SetPadding(padding);
}

}  // namespace features::lobby
