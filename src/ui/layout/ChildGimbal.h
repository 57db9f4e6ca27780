#pragma once
// ChildGimbal: keeps its object's position and orientation while its parent moves or turns,
// by undoing the parent's changes since the last frame (the counterpart of MimicTransform).
//
// Each late step: a move of the parent's local position (more than 1e-5) moves the own local
// position back by the same amount; a turn of the parent's world angles turns the own
// rotation back. Defaults: rotation on, movement off. The baseline is re-taken on every
// enable. Without a transform set it counteracts its own parent. Turns are about z, as the
// engine's world rotation is.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Transform;
}

namespace ui {

class ChildGimbal : public platform::engine::Component {
public:
    // --- Set in the scene
    bool movement = false;
    bool rotation = true;

    platform::engine::Transform* Parent() const { return _parent; }
    void SetParent(platform::engine::Transform* parent);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void TakeBaseline();

    platform::engine::Transform* _parent = nullptr;
    platform::engine::Ref<platform::engine::Object> _parentObject;
    platform::engine::Vector3 _previousPosition;
    double _previousWorldZ = 0;
};

}  // namespace ui
