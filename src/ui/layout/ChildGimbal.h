#pragma once
// ChildGimbal: keeps its object's position and orientation while its parent moves or turns,
// by undoing the parent's changes since the last frame (the counterpart of MimicTransform).
//
// Each late step: a move of the parent's local position (more than 1e-5) moves the own local
// position back by the same amount; a turn of the parent's world angles turns the own
// rotation back. Defaults: rotation on, movement off. The baseline is re-taken on every
// enable. Without a transform set it counteracts its own parent. Turns are about z, as the
// engine's world rotation is.

#include "ui/layout/TransformFollow.h"

namespace ui {

class ChildGimbal : public TransformFollow {
public:
    ChildGimbal() : TransformFollow(Direction::Undo, false, true) {}

protected:
    void TakeRotationBaseline() override;
    void FollowRotation(platform::engine::Transform& own) override;

private:
    double _previousWorldZ = 0;
};

}  // namespace ui
