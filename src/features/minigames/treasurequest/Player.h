#pragma once
// TreasureQuest::Player: the figure on the dice board (namespace
// features::minigames::TreasureQuest). One jump takes stepDuration seconds; the figure swells to
// jumpScale in the first half and back in the second.
//
// Rules: main thread only. ForceStopJumping kills the running jump where it is, without its
// completion, and puts the scale back.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace features::minigames::TreasureQuest {

class Player : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Vector3 jumpScale{1.2, 1.2, 1};
    double stepDuration = 0.35;
    platform::tween::Ease jumpEase = platform::tween::Ease::OutQuad;

    void Initialize(platform::engine::Vector2 position);
    void SetPosition(platform::engine::Vector2 position);
    void JumpTo(platform::engine::Vector2 target, std::function<void()> completion);
    void ForceStopJumping();

private:
    platform::engine::Vector3 _startScale{1, 1, 1};
};

}  // namespace features::minigames::TreasureQuest
