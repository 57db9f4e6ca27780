/*
 * Cancels the followed transform's turning by adding the opposite of its world z change to the own
 * local z.
 */
#include "ui/layout/ChildGimbal.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace ui {

void ChildGimbal::TakeRotationBaseline() {
    _previousWorldZ = NormalizedDegrees(Followed().WorldRotationZ());
}

void ChildGimbal::FollowRotation(platform::engine::Transform& own) {
    const double current = NormalizedDegrees(Followed().WorldRotationZ());
    if (std::abs(current - _previousWorldZ) > 1e-5) {
        auto euler = own.LocalEulerAngles();
        // A turn from 10 to 30 degrees adds -20. When the angle wraps, the difference is off by a
        // full 360, which leaves the orientation the same.
        euler.z = NormalizedDegrees(euler.z + (_previousWorldZ - current));
        own.SetLocalEulerAngles(euler);
        _previousWorldZ = current;
    }
}

}  // namespace ui
