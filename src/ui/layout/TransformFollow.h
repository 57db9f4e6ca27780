#pragma once
// TransformFollow: the base of MimicTransform and ChildGimbal. It follows another transform
// (without one set, its own parent on enable) and applies that transform's changes since
// the last frame to its own object, not absolute values.
//
// Each late step: with movement on, a move of the followed local position by more than
// 1e-5 since the baseline is copied onto the own local position, or undone there (Undo);
// with rotation on, the derived class follows the turn. The baseline is re-taken on every
// enable and on SetParent, so changes made meanwhile are not applied.

#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Transform;
}

namespace ui {

class TransformFollow : public platform::engine::Component {
public:
    // --- Set in the scene
    bool movement;
    bool rotation;

    platform::engine::Transform* Parent() const { return _parent; }
    // Follows `parent` from its current place and angles on.
    void SetParent(platform::engine::Transform* parent);

protected:
    enum class Direction { Copy, Undo };

    TransformFollow(Direction movementDirection, bool movementOn, bool rotationOn);

    void OnEnable() override;
    void LateUpdate() override;

    // The followed transform; set whenever the two hooks run.
    platform::engine::Transform& Followed() const { return *_parent; }
    virtual void TakeRotationBaseline() = 0;
    virtual void FollowRotation(platform::engine::Transform& own) = 0;

    // Whether a followed value counts as changed.
    static bool Moved(platform::engine::Vector3 current, platform::engine::Vector3 baseline) {
        return (current - baseline).Length() > 1e-5;
    }
    // Euler angles kept in 0..360.
    static double NormalizedDegrees(double degrees) {
        const double d = std::fmod(degrees, 360.0);
        return d < 0 ? d + 360.0 : d;
    }
    static platform::engine::Vector3 NormalizedDegrees(platform::engine::Vector3 angles) {
        return {NormalizedDegrees(angles.x), NormalizedDegrees(angles.y),
                NormalizedDegrees(angles.z)};
    }

private:
    void TakeBaseline();

    Direction _movementDirection;
    platform::engine::Transform* _parent = nullptr;
    platform::engine::Ref<platform::engine::Object> _parentObject;
    platform::engine::Vector3 _previousPosition;
};

}  // namespace ui
