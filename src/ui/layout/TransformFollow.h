#pragma once
// What MimicTransform and ChildGimbal share: when a followed value counts as changed, and
// Euler angles kept in 0..360.

#include <cmath>

#include "platform/engine/Vector.h"

namespace ui::internal {

inline bool Moved(platform::engine::Vector3 current, platform::engine::Vector3 baseline) {
    return (current - baseline).Length() > 1e-5;
}

inline double NormalizedDegrees(double degrees) {
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

inline platform::engine::Vector3 NormalizedDegrees(platform::engine::Vector3 angles) {
    return {NormalizedDegrees(angles.x), NormalizedDegrees(angles.y), NormalizedDegrees(angles.z)};
}

}  // namespace ui::internal
