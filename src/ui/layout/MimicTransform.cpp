/*
 * Adds the followed transform's change in local Euler angles to the own rotation, keeping any
 * initial difference between the two.
 */
#include "ui/layout/MimicTransform.h"

#include "platform/engine/Transform.h"

namespace ui {

void MimicTransform::TakeRotationBaseline() {
    _previousEuler = Followed().LocalEulerAngles();
}

void MimicTransform::FollowRotation(platform::engine::Transform& own) {
    const auto current = Followed().LocalEulerAngles();
    if (Moved(current, _previousEuler)) {
        own.SetLocalEulerAngles(
            NormalizedDegrees(own.LocalEulerAngles() + (current - _previousEuler)));
        // The baseline moves only when a change is applied, so turns too small to count add up
        // until they pass the threshold.
        _previousEuler = current;
    }
}

}  // namespace ui
