#pragma once
// TreasureQuest::Field: one field of the dice board (namespace
// features::minigames::TreasureQuest). Its content gives it its kind: how it blinks, its step
// sound, the loop while the figure stands on it and the sound a path ending on it makes after
// a given kind of jump.
//
// Rules: main thread only. The figure and the fields share one parent: Position() is where the
// figure stands on it.

#include <vector>

#include "features/minigames/treasurequest/BoardKinds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableText;
}
namespace platform::device {
class SkeletonAnimation;
}

namespace features::minigames::TreasureQuest {

struct FieldSfx {
    JumpType jumpType = JumpType::Normal;
    SfxNames sfx = SfxNames::None;
};

class Field : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::device::SkeletonAnimation> graphic;
    platform::engine::Ref<foundation::SkinableText> indexTxt;
    FieldBlink blink = FieldBlink::None;
    WalkSfx walkSfx = WalkSfx::None;
    SfxNames ambient = SfxNames::None;
    std::vector<FieldSfx> staySfx;

    void Initialize(int index);
    platform::engine::Vector2 Position() const;
    void Blink();
    void PlayAmbient();
    void OnEnterField();
    void OnStayField(JumpType jumpType);
};

}  // namespace features::minigames::TreasureQuest
