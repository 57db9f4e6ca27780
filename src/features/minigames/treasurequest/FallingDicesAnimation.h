#pragma once
// TreasureQuest::FallingDicesAnimation: the dice fall into the cup (namespace
// features::minigames::TreasureQuest). The cup starts at its parent's origin upright; at the
// clip's end it moves to targetPosition and turns to targetRotation in `speed` seconds, and
// the step is done when the turn ends.
//
// Rules: main thread only.

#include "features/minigames/treasurequest/FrameByFrameAnim.h"
#include "platform/engine/Vector.h"

namespace features::minigames::TreasureQuest {

class FallingDicesAnimation : public FrameByFrameAnim {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> cup;
    platform::engine::Vector3 targetRotation{0, 0, -30};
    platform::engine::Vector2 targetPosition{0, 0};
    double speed = 0.3;

    void Play(std::function<void()> completion) override;
    void PlaySfx() override;
    void FireAnimCompletedEvent() override;
};

}  // namespace features::minigames::TreasureQuest
