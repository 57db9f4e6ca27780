#include "ui/layout/MimicTransform.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "ui/layout/TransformFollow.h"

namespace ui {

void MimicTransform::SetParent(platform::engine::Transform* parent) {
    _parent = parent;
    _parentObject = parent ? &parent->GetObject() : nullptr;
    TakeBaseline();
}

void MimicTransform::OnEnable() {
    if (!_parentObject) {
        SetParent(GetTransform().Parent());
    } else {
        TakeBaseline();
    }
}

void MimicTransform::TakeBaseline() {
    if (_parentObject) {
        _previousPosition = _parent->LocalPosition();
        _previousEuler = _parent->LocalEulerAngles();
    }
}

void MimicTransform::LateUpdate() {
    if (!_parentObject) {
        return;
    }
    auto& own = GetTransform();
    if (movement) {
        const auto current = _parent->LocalPosition();
        if (internal::Moved(current, _previousPosition)) {
            own.SetLocalPosition(own.LocalPosition() + (current - _previousPosition));
            _previousPosition = current;
        }
    }
    if (rotation) {
        const auto current = _parent->LocalEulerAngles();
        if (internal::Moved(current, _previousEuler)) {
            own.SetLocalEulerAngles(
                internal::NormalizedDegrees(own.LocalEulerAngles() + (current - _previousEuler)));
            _previousEuler = current;
        }
    }
}

}  // namespace ui
