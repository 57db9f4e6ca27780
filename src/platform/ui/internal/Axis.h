#pragma once
// Axis access for the layout maths (0 = x, 1 = y). UI sources only.

#include "platform/engine/Vector.h"

namespace platform::ui::internal {

inline double At(const engine::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

inline void SetAt(engine::Vector2& v, int axis, double value) {
    (axis == 0 ? v.x : v.y) = value;
}

inline double Clamp01(double v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace platform::ui::internal
