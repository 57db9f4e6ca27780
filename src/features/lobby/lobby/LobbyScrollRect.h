#pragma once
// LobbyScrollRect: the lobby's own scroll view (namespace features::lobby). A view through
// which a larger content is dragged, flung with inertia, pulled past its edges with a
// rubber band that springs back (Elastic), held at them (Clamped) or left free, and
// scrolled by the wheel; it reports its normalised position and offers tweened scroll-to
// operations. Placed in the lobby scene; the scene binds its operations.
//
// It differs from the toolkit's ScrollRect on purpose:
// - it keeps its own copy of the content's anchored position and reads the copy on every
//   frame step, drag start and wheel step (the content starts at (0, 0) and is moved only
//   through this component);
// - it measures the content's extent only at drag start, when a normalised position is
//   set, in ScrollToTop / ScrollToLeft / ScrollToChild, in ForceUpdate, after each layout
//   pass and in the frame step while the content moves by itself (in between, the last
//   measured content box moves along with every move this component makes); a content at
//   rest costs one offset test and one comparison per frame;
// - no scroll bars; an optional horizontal group gets a left inset for a notch
//   (UpdateLayout).
//
// It takes part in the layout as an element that asks for nothing (every size -1) and as a
// controller; after each layout it re-measures and records the values as reported
// (CanvasUpdateRegistry). Rules: main thread only. Only the primary button drags.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollMath.h"
#include "platform/ui/TextAnchor.h"

namespace platform::ui {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace platform::ui

namespace features::lobby {

class LobbyScrollRect : public platform::engine::Component,
                        public platform::ui::ICanvasElement,
                        public platform::ui::ILayoutElement,
                        public platform::ui::ILayoutGroup,
                        public platform::ui::IInitializePotentialDragHandler,
                        public platform::ui::IBeginDragHandler,
                        public platform::ui::IDragHandler,
                        public platform::ui::IEndDragHandler,
                        public platform::ui::IScrollHandler {
public:
    using Vector2 = platform::engine::Vector2;
    using RectTransform = platform::ui::RectTransform;
    using Ease = platform::tween::Ease;

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // Boxes in the view's local space.
    using Bounds = platform::ui::ScrollMath::Bounds;

    // The normalised position, raised from the frame step when it changed.
    platform::engine::Event<Vector2> onValueChanged;

    // --- Set in the scene
    float elasticity = 0.1f;
    bool inertia = true;
    // The fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    platform::ui::HorizontalLayoutGroup* horizontalLayout = nullptr;

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }

    // Resolves the view (the resolved one, the viewport, else the own rect) and re-measures
    // the view bounds.
    RectTransform& ViewRect();

    // --- Position (reads use the bounds as last measured)
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    Vector2 CurrentAnchoredPosition() const { return _currentAnchoredPosition; }
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    double HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(double value) { SetNormalizedOnAxis(value, 0); }
    double VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(double value) { SetNormalizedOnAxis(value, 1); }
    // Measures the bounds.
    void ForceUpdate();

    // --- Tweened scrolls (one at a time; a new one replaces the running one)
    void ScrollToTop(double time, Ease ease);
    void ScrollToLeft(double time, Ease ease);
    void ScrollToNormalizedPosition(Vector2 target, double time, Ease ease);
    void ScrollToAnchoredPosition(Vector2 target, double time, Ease ease,
                                  std::function<void()> onComplete = {});
    // Nothing for a missing child. The horizontal target is never positive.
    void ScrollToChild(RectTransform* child, double time, Ease ease,
                       platform::ui::TextAnchor anchor, std::function<void()> onComplete = {},
                       double offsetX = 0, double offsetY = 0);

    // The notch inset of horizontalLayout.
    void UpdateLayout();
    // Forgets the resolved view and asks for a layout rebuild (only while active).
    void SetDirtyCaching();

    // --- Maths
    const Bounds& ViewBounds() const { return _viewBounds; }
    const Bounds& ContentBounds() const { return _contentBounds; }
    Vector2 CalculateOffset(Vector2 delta) const;
    static double RubberDelta(double overStretching, double viewSize);

    // --- Input
    void OnInitializePotentialDrag(platform::ui::PointerEventData& eventData) override;
    void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;
    void OnScroll(platform::ui::PointerEventData& eventData) override;

    // --- Layout (asks for nothing; re-measures after each layout)
    void Rebuild(platform::ui::CanvasUpdate phase) override;
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    double MinWidth() const override { return -1; }
    double PreferredWidth() const override { return -1; }
    double FlexibleWidth() const override { return -1; }
    double MinHeight() const override { return -1; }
    double PreferredHeight() const override { return -1; }
    double FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void LateUpdate() override;

private:
    bool IsActive() const;
    void SetDirty();
    void UpdateBounds();
    Bounds MeasureContent(RectTransform& view) const;
    void UpdatePrevData();
    void SetContentAnchoredPosition(Vector2 position);
    void ShiftContentBounds(Vector2 delta);
    double NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(double value, int axis);
    void StartScrollTween(platform::tween::TweenHandle tween);

    platform::engine::Ref<platform::engine::Object> _content;
    platform::engine::Ref<platform::engine::Object> _viewport;
    platform::engine::Ref<platform::engine::Object> _viewRect;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;

    Vector2 _currentAnchoredPosition;
    platform::ui::Rect _viewRectRect;
    Bounds _viewBounds;
    Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    Vector2 _prevPosition;
    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _contentStartPosition;
    Vector2 _pointerStartLocalCursor;
    platform::tween::TweenHandle _scrollTween;
    bool _anchoredTweenStopped = false;
};

}  // namespace features::lobby
