/*
 * Turns the movement of a followed transform into steps on the own local position. SetParent and
 * OnEnable take a baseline, and LateUpdate applies the difference from it. Turning is left to the
 * derived class's two rotation hooks.
 */
#include "ui/layout/TransformFollow.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace ui {

TransformFollow::TransformFollow(Direction movementDirection, bool movementOn, bool rotationOn)
    : movement(movementOn), rotation(rotationOn), _movementDirection(movementDirection) {}

void TransformFollow::SetParent(platform::engine::Transform* parent) {
    // The raw pointer is used in this code only after _parentObject tests true.
    _parent = parent;
    _parentObject = parent ? &parent->GetObject() : nullptr;
    TakeBaseline();
}

void TransformFollow::OnEnable() {
    if (!_parentObject) {
        SetParent(GetTransform().Parent());
    } else {
        TakeBaseline();
    }
}

void TransformFollow::TakeBaseline() {
    if (_parentObject) {
        _previousPosition = _parent->LocalPosition();
        TakeRotationBaseline();
    }
}

void TransformFollow::LateUpdate() {
    if (!_parentObject) {
        return;
    }
    auto& own = GetTransform();
    if (movement) {
        const auto current = _parent->LocalPosition();
        if (Moved(current, _previousPosition)) {
            // For a move from x 2 to x 5, Copy adds 3 and Undo subtracts 3.
            const auto step = _movementDirection == Direction::Copy ? current - _previousPosition
                                                                    : _previousPosition - current;
            own.SetLocalPosition(own.LocalPosition() + step);
            // Advances only with an applied step, so moves too small to count add up instead of
            // getting lost.
            _previousPosition = current;
        }
    }
    if (rotation) {
        FollowRotation(own);
    }
}

}  // namespace ui
