#pragma once
// ScrollRect: a view (the viewport) through which a larger content rect is dragged, flung
// with inertia, pulled past its edges with a rubber band that springs back (Elastic), held
// at them (Clamped) or left free (Unrestricted), and scrolled by the wheel.
//
//   auto& scroll = view.AddComponent<ScrollRect>();
//   scroll.SetViewport(&viewportRect);       // none: the scroll rect's own rect
//   scroll.SetContent(&contentRect);
//   scroll.SetHorizontal(false);
//   events.Drag({500, 300}, {500, 700}, 10); // drags the content up by 400 pixels
//   loop.RunFor(1.0);                        // inertia carries it on, slowing down
//
// The maths, in the viewport's local space, with the content box measured around the
// content's world corners (on an axis where the content is smaller than the view, it
// counts as the view's size, placed by its pivot):
// - offset: how far the content, moved by a delta, must move back to meet the edges (none
//   within 0.001); Unrestricted has none.
// - drag: content = start + (pointer - press point) in view space, so the content stays
//   under the finger although the drag begins only past the drag threshold; past an edge
//   in Elastic mode the overshoot o shows as (1 - 1 / (|o| x 0.55 / view size + 1)) x view
//   size, with the sign of o.
// - every LateUpdate, unscaled time dt: not dragging, with an offset or a velocity: in
//   Elastic mode an axis past its edge springs back (critically damped, smooth time
//   Elasticity, three times that right after a wheel step; speeds below 1 stop); otherwise
//   with inertia the velocity decays by DecelerationRate per second (below 1 it stops) and
//   moves the content; Clamped then removes any offset. While dragging with inertia the
//   velocity follows the content's movement: v += (moved / dt - v) x min(dt x 10, 1).
// - wheel: delta y is reversed (wheel up shows what is above); a single-axis view takes the
//   larger component; times ScrollSensitivity; Clamped removes any offset.
// - normalised position per axis: 0 at the left / bottom, 1 at the right / top; a content
//   not larger than the view reads 1 when the view's min is beyond the content's, else 0.
// OnValueChanged carries the normalised position, raised from LateUpdate when the view,
// the content box or the content position changed since the last report.
//
// Rules: main thread only. The content is a child of the viewport (view units are the
// content's anchored-position units). Only the primary button drags. Scrollbars attached with
// SetHorizontalScrollbar / SetVerticalScrollbar show the view's size and position and
// scroll the content when moved.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollMath.h"

namespace platform::ui {

class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    using Bounds = ScrollMath::Bounds;

    engine::Event<Vector2> OnValueChanged;

    // --- Setup
    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    // The viewport, else the scroll rect's own rect.
    RectTransform& ViewRect() const;
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    double Elasticity() const { return _elasticity; }
    void SetElasticity(double seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    double DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(double rate);
    double ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(double sensitivity) { _scrollSensitivity = sensitivity; }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // --- State
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    double HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(double value);
    double VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(double value);

    // --- Maths (public for derived views and tests)
    void UpdateBounds();
    const Bounds& ViewBounds() const { return _viewBounds; }
    const Bounds& ContentBounds() const { return _contentBounds; }
    Vector2 CalculateOffset(Vector2 delta) const;
    static double RubberDelta(double overStretching, double viewSize);
    // Moves the content (axes that do not scroll keep their value).
    void SetContentAnchoredPosition(Vector2 position);

    // --- Input
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool IsScrolling() const { return IsActiveAndEnabled() && Content(); }
    double NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(double value, int axis);
    void UpdatePrevData();
    void UpdateScrollbars(Vector2 offset);

    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Object> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    double _elasticity = 0.1;
    bool _inertia = true;
    double _decelerationRate = 0.135;
    double _scrollSensitivity = 1;
    engine::Ref<Scrollbar> _horizontalScrollbar;
    engine::Ref<Scrollbar> _verticalScrollbar;
    engine::Subscription _horizontalSubscription;
    engine::Subscription _verticalSubscription;

    Vector2 _velocity;
    bool _dragging = false;
    bool _wheelScrolling = false;
    Vector2 _contentStartPosition;
    Vector2 _pointerStartLocalCursor;
    Bounds _viewBounds;
    Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    Vector2 _prevPosition;
};

}  // namespace platform::ui
