/*
 * Computes how scrolled content moves inside a view: its bounds, how far it is out of them, the
 * stretch of a drag past the edge, and the spring or coasting afterwards. No state is kept here;
 * velocities and positions come from the caller. An offset is the correction that, added to the
 * position, brings the content back to the edge; the drag and free motion steps take it as input,
 * and zero means within bounds.
 */
#include "platform/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/RectTransform.h"
#include "platform/ui/internal/Axis.h"

namespace platform::ui {
namespace {

using engine::Vector2;
using engine::Vector3;
using internal::At;
using internal::SetAt;

bool Approximately(double a, double b, double floor) {
    // The tolerance grows with the values: 2000 and 2000.001 count as equal, being less than 0.002
    // apart. Near zero the floor takes over.
    const double scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6 * scale, floor);
}

}  // namespace

bool ScrollMath::Same(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10;
}

ScrollMath::Bounds ScrollMath::MeasureContent(const RectTransform& view,
                                              const RectTransform& content) {
    // Starts inside out, so the first corner sets both ends.
    Vector2 min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Vector2 max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Vector3& corner : content.GetWorldCorners()) {
        const Vector3 p = view.InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min, max};
}

ScrollMath::Bounds ScrollMath::FitToView(const Bounds& content, Vector2 viewSize, Vector2 pivot) {
    Vector2 size = content.Size();
    Vector2 center = content.Center();
    for (int axis = 0; axis < 2; ++axis) {
        const double excess = At(viewSize, axis) - At(size, axis);
        if (excess > 0) {
            // Shifts the centre so that the pivot's point stays put while the size grows: with
            // view 100, content 0 to 60 and pivot 0, the centre goes from 30 to 50 and the result
            // is 0 to 100.
            SetAt(center, axis, At(center, axis) - excess * (At(pivot, axis) - 0.5));
            SetAt(size, axis, At(viewSize, axis));
        }
    }
    return {center - size * 0.5, center + size * 0.5};
}

Vector2 ScrollMath::CalculateOffset(const Bounds& view, const Bounds& content, bool horizontal,
                                    bool vertical, bool restricted, Vector2 delta) {
    Vector2 offset;
    if (!restricted) {
        return offset;
    }
    const Vector2 min = content.min + delta;
    const Vector2 max = content.max + delta;
    if (horizontal) {
        const double minOffset = view.min.x - min.x;
        const double maxOffset = view.max.x - max.x;
        // A gap on the left is closed before one on the right; vertically the top comes first.
        // With view 0 to 100 and content 0 to 300 moved by 20, the offset is -20.
        if (minOffset < -0.001) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const double minOffset = view.min.y - min.y;
        const double maxOffset = view.max.y - max.y;
        if (maxOffset > 0.001) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001) {
            offset.y = minOffset;
        }
    }
    return offset;
}

double ScrollMath::RubberDelta(double overStretching, double viewSize) {
    // A view without a positive size has no band; a negative one would divide by zero.
    if (viewSize <= 0) {
        return 0;
    }
    const double sign = overStretching < 0 ? -1 : 1;
    // Grows ever more slowly and stays below the view size: 100 past the edge of a view of 100
    // gives about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55 / viewSize + 1)) * viewSize * sign;
}

Vector2 ScrollMath::DragTarget(Vector2 position, Vector2 offset, Vector2 viewSize, bool elastic) {
    // This lands on the edge; the elastic part then gives some of the overshoot back. Position 100
    // with offset -100 and view 100 ends at about 35.5.
    position = position + offset;
    if (elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            const double o = At(offset, axis);
            if (o != 0) {
                SetAt(position, axis, At(position, axis) - RubberDelta(o, At(viewSize, axis)));
            }
        }
    }
    return position;
}

Vector2 ScrollMath::WheelDelta(Vector2 scrollDelta, bool horizontal, bool vertical) {
    Vector2 delta = scrollDelta;
    // Flipped first, so that a sideways value moved to y below keeps its sign: (3, 1) in a
    // vertical-only view becomes (0, 3).
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    return delta;
}

Vector2 ScrollMath::KeepFixedAxes(Vector2 position, Vector2 current, bool horizontal,
                                  bool vertical) {
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    return position;
}

std::optional<Vector2> ScrollMath::MoveContent(RectTransform& content, Vector2 position,
                                               bool horizontal, bool vertical) {
    const Vector2 current = content.AnchoredPosition();
    // Locked axes are restored before the comparison, so a move along them alone counts as none.
    position = KeepFixedAxes(position, current, horizontal, vertical);
    if (Same(position, current)) {
        return std::nullopt;
    }
    content.SetAnchoredPosition(position);
    return position;
}

double ScrollMath::SmoothDamp(double current, double target, double& velocity, double smoothTime,
                              double dt) {
    smoothTime = std::max(0.0001, smoothTime);
    const double omega = 2 / smoothTime;
    const double x = omega * dt;
    // Approximates exp(-x), the decay of a critically damped spring; at x = 0.4 it is about 0.67.
    const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double change = current - target;
    const double temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    double output = target + (change + temp) * decay;
    // True when the step has crossed the target from either side; it then stops there instead of
    // swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

Vector2 ScrollMath::FreeMotionStep(Vector2 current, Vector2 offset, Vector2& velocity,
                                   const Motion& motion, double dt) {
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        if (motion.elastic && At(offset, axis) != 0) {
            double speed = At(velocity, axis);
            SetAt(position, axis,
                  SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis), speed,
                             motion.smoothTime, dt));
            SetAt(velocity, axis, std::abs(speed) < 1 ? 0 : speed);
        } else if (motion.inertia) {
            // The rate is the share of speed left after one unit of dt: rate 0.25, dt 0.5 and
            // speed 200 leave 100, a step of 50. Speeds below 1 become 0, since the decay alone
            // only creeps towards it.
            double v = At(velocity, axis) * std::pow(motion.decelerationRate, dt);
            v = std::abs(v) < 1 ? 0 : v;
            SetAt(velocity, axis, v);
            SetAt(position, axis, At(position, axis) + v * dt);
        } else {
            SetAt(velocity, axis, 0);
        }
    }
    return position;
}

Vector2 ScrollMath::DragVelocity(Vector2 velocity, Vector2 moved, double dt) {
    const Vector2 target = moved * (1 / dt);
    // Smooths out jitter: with dt 0.02 and a move of 10 the target is 500 and a fifth is taken, so
    // 0 becomes 100. From dt 0.1 on the target is taken whole. dt has to be above zero.
    return velocity + (target - velocity) * std::clamp(dt * 10, 0.0, 1.0);
}

double ScrollMath::NormalizedOnAxis(const Bounds& view, const Bounds& content, int axis,
                                    double sameSizeFloor) {
    const double contentSize = At(content.Size(), axis);
    const double viewSize = At(view.Size(), axis);
    const double viewMin = At(view.min, axis);
    const double contentMin = At(content.min, axis);
    // Without a range to scroll the division below has no meaning, so the answer is one end or the
    // other.
    if (contentSize <= viewSize || Approximately(contentSize, viewSize, sameSizeFloor)) {
        return viewMin > contentMin ? 1 : 0;
    }
    // View 0 to 100 over content -50 to 250 gives 50 / 200 = 0.25. Content pulled past an edge
    // gives values outside 0 to 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

}  // namespace platform::ui
