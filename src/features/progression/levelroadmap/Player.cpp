/*
 * Sets the player's token floating once it starts, using a single endless tween, and logs both
 * life-cycle steps.
 */
#include "features/progression/levelroadmap/Player.h"

#include "features/progression/levelroadmap/LevelRoadmapLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"

namespace features::progression::LevelRoadmap {

void Player::Awake() {
    foundation::Log::Print("[Player] Awake", LogChannelName);
}

void Player::Start() {
    foundation::Log::Print("[Player] Start", LogChannelName);
    auto& body = GetObject().GetTransform();
    // The resting place is read once, at start: a token at local y 30 swings between 30 and 20.
    auto down = body.LocalPosition();
    down.y -= 10;
    platform::tween::Move(body, down, 1.0)
        .SetEase(platform::tween::Ease::InOutQuad)
        .SetLoops(-1, platform::tween::LoopType::Yoyo);
}

}  // namespace features::progression::LevelRoadmap
