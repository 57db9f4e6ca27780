/*
 * Places the figure or moves it one jump at a time; both ways first go through ForceStopJumping,
 * so an earlier jump cannot pull against the new position.
 */
#include "features/minigames/treasurequest/Player.h"

#include <utility>

#include "features/minigames/treasurequest/BoardTweens.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::TreasureQuest {

void Player::Initialize(platform::engine::Vector2 position) {
    // Must come before SetPosition, whose ForceStopJumping writes _startScale back to the
    // transform.
    _startScale = GetTransform().LocalScale();
    SetPosition(position);
}

void Player::SetPosition(platform::engine::Vector2 position) {
    ForceStopJumping();
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition(position);
}

void Player::JumpTo(platform::engine::Vector2 target, std::function<void()> completion) {
    ForceStopJumping();
    auto move = MoveAnchored(GetObject(), target, stepDuration).SetEase(jumpEase);
    if (completion) {
        move.OnComplete(std::move(completion));
    }
    // The scale goes to jumpScale and back while the move runs: with a stepDuration of 0.4, two
    // halves of 0.2 fill the same time.
    const double half = stepDuration / 2;
    auto sequence = platform::tween::Tweens::Sequence();
    sequence.Append(platform::tween::Scale(GetTransform(), jumpScale, half).SetEase(jumpEase));
    sequence.Append(platform::tween::Scale(GetTransform(), _startScale, half).SetEase(jumpEase));
    // Lets ForceStopJumping find the sequence, since it kills tweens by object and by transform.
    sequence.SetTarget(GetTransform());
}

void Player::ForceStopJumping() {
    platform::tween::Tweens::Kill(GetObject());
    platform::tween::Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(_startScale);
}

}  // namespace features::minigames::TreasureQuest
