#pragma once
// ScrollMath: the pure maths of a scroll view, shared by ScrollRect and the views that keep
// their own state around it. Boxes are in the view's local space; axis 0 is x, 1 is y.
//
//   const auto offset = ScrollMath::CalculateOffset(view, content, true, true, delta);
//   position = ScrollMath::DragTarget(position, offset, view.Size(), elastic);
//
// - offset: how far a content box moved by a delta must move back to meet the view's edges
//   (none within 0.001); horizontally the min side is tested first, vertically the max side.
// - rubber band: an overshoot o shows as (1 - 1 / (|o| x 0.55 / view size + 1)) x view size
//   with the sign of o; none for a view without a positive size.
// - free motion (not dragging): an axis past its edge in elastic mode springs back
//   (critically damped, no speed limit; speeds below 1 stop); otherwise with inertia the
//   velocity keeps DecelerationRate of itself per second (below 1 it stops) and moves it.
// Rules: every function is pure but MeasureContent and MoveContent, which read and move
// transforms (main thread only).

#include <optional>

#include "platform/engine/Vector.h"

namespace platform::ui {

class RectTransform;

class ScrollMath {
public:
    using Vector2 = engine::Vector2;

    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        Vector2 Center() const { return (min + max) * 0.5; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    // How a released content moves on each axis.
    struct Motion {
        bool elastic;
        double smoothTime;
        bool inertia;
        double decelerationRate;
    };

    // Squared distance below 1e-10.
    static bool Same(Vector2 a, Vector2 b);

    // The box around the content's world corners in the view's local space.
    static Bounds MeasureContent(const RectTransform& view, const RectTransform& content);
    // On an axis where the content is smaller than the view it counts as the view's size,
    // its centre moved by -(view size - content size) x (pivot - 0.5).
    static Bounds FitToView(const Bounds& content, Vector2 viewSize, Vector2 pivot);

    // None for an unrestricted view or an axis that does not scroll.
    static Vector2 CalculateOffset(const Bounds& view, const Bounds& content, bool horizontal,
                                   bool vertical, bool restricted, Vector2 delta);
    static double RubberDelta(double overStretching, double viewSize);
    // A dragged position moved back by the offset, in elastic mode less the rubber band.
    static Vector2 DragTarget(Vector2 position, Vector2 offset, Vector2 viewSize, bool elastic);
    // The wheel's delta with y reversed; a single-axis view takes the larger component.
    static Vector2 WheelDelta(Vector2 scrollDelta, bool horizontal, bool vertical);
    // An axis that does not scroll keeps its current value.
    static Vector2 KeepFixedAxes(Vector2 position, Vector2 current, bool horizontal, bool vertical);
    // Moves the content to position, an axis that does not scroll keeping its value; the
    // position it moved to, nothing when that is where it stands.
    static std::optional<Vector2> MoveContent(RectTransform& content, Vector2 position,
                                              bool horizontal, bool vertical);

    // A critically damped spring step towards target (no speed limit); never passes it.
    static double SmoothDamp(double current, double target, double& velocity, double smoothTime,
                             double dt);
    // One frame of a released content at current with the given offset; updates velocity.
    static Vector2 FreeMotionStep(Vector2 current, Vector2 offset, Vector2& velocity,
                                  const Motion& motion, double dt);
    // While dragging the velocity follows the content's movement over dt.
    static Vector2 DragVelocity(Vector2 velocity, Vector2 moved, double dt);

    // 0 with the view at the content's min, 1 at its max. Sizes within the larger of
    // 1e-6 x the larger one and sameSizeFloor count as equal; a content not larger than the
    // view reads 1 when the view's min is beyond the content's, else 0.
    static double NormalizedOnAxis(const Bounds& view, const Bounds& content, int axis,
                                   double sameSizeFloor);
};

}  // namespace platform::ui
