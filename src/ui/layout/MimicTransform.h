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
// Rotations add Euler angles (the engine's transforms turn about z).

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Transform;
}

namespace ui {

class MimicTransform : public platform::engine::Component {
public:
    // --- Set in the scene
    bool movement = true;
    bool rotation = false;

    platform::engine::Transform* Parent() const { return _parent; }
    // Follows `parent` from its current place and angles on.
    void SetParent(platform::engine::Transform* parent);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void TakeBaseline();

    platform::engine::Transform* _parent = nullptr;
    platform::engine::Ref<platform::engine::Object> _parentObject;
    platform::engine::Vector3 _previousPosition;
    platform::engine::Vector3 _previousEuler;
};

}  // namespace ui
