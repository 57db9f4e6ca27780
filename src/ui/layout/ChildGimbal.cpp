#include "ui/layout/ChildGimbal.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "ui/layout/TransformFollow.h"

namespace ui {

void ChildGimbal::SetParent(platform::engine::Transform* parent) {
    _parent = parent;
    _parentObject = parent ? &parent->GetObject() : nullptr;
    TakeBaseline();
}

void ChildGimbal::OnEnable() {
    if (!_parentObject) {
        SetParent(GetTransform().Parent());
    } else {
        TakeBaseline();
    }
}

void ChildGimbal::TakeBaseline() {
    if (_parentObject) {
        _previousPosition = _parent->LocalPosition();
        _previousWorldZ = internal::NormalizedDegrees(_parent->WorldRotationZ());
    }
}

void ChildGimbal::LateUpdate() {
    if (!_parentObject) {
        return;
    }
    auto& own = GetTransform();
    if (movement) {
        const auto current = _parent->LocalPosition();
        if (internal::Moved(current, _previousPosition)) {
            own.SetLocalPosition(own.LocalPosition() + (_previousPosition - current));
            _previousPosition = current;
        }
    }
    if (rotation) {
        const double current = internal::NormalizedDegrees(_parent->WorldRotationZ());
        if (std::abs(current - _previousWorldZ) > 1e-5) {
            auto euler = own.LocalEulerAngles();
            euler.z = internal::NormalizedDegrees(euler.z + (_previousWorldZ - current));
            own.SetLocalEulerAngles(euler);
            _previousWorldZ = current;
        }
    }
}

}  // namespace ui
