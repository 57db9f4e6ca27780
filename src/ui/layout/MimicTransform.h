#pragma once
// MimicTransform: copies another transform's movement and turning onto its own object,
// as changes since the last frame (not absolute values), so the two keep their offset.
//
//   shadow.AddComponent<MimicTransform>().SetParent(&card.GetTransform());
//
// Each late step: when the followed transform's local position (local Euler angles) moved
// by more than 1e-5 since the baseline, the own local position (rotation) moves by the same
// amount and the baseline is updated. The baseline is re-taken on every enable, so changes
// made while disabled are not copied. Without a followed transform it follows its parent.
// Defaults: movement on, rotation off. Rotations add Euler angles (the engine's transforms
// turn about z).

#include "platform/engine/Vector.h"
#include "ui/layout/TransformFollow.h"

namespace ui {

class MimicTransform : public TransformFollow {
public:
    MimicTransform() : TransformFollow(Direction::Copy, true, false) {}

protected:
    void TakeRotationBaseline() override;
    void FollowRotation(platform::engine::Transform& own) override;

private:
    platform::engine::Vector3 _previousEuler;
};

}  // namespace ui
