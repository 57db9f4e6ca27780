/*
 * Plays the frame animation of the dice dropping into the cup, then tips the cup. Play resets the
 * cup and hands the completion to the base class, and FireAnimCompletedEvent starts the closing
 * move and turn. Each way through that method has to reach Complete, or the step would not report
 * its end.
 */
#include "features/minigames/treasurequest/FallingDicesAnimation.h"

#include <utility>

#include "features/minigames/treasurequest/AudioController.h"
#include "features/minigames/treasurequest/BoardTweens.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::TreasureQuest {

void FallingDicesAnimation::Play(std::function<void()> completion) {
    if (auto* shaken = cup.Get()) {
        // An earlier run leaves the cup moved and tilted, so both are reset before the clip
        // starts.
        platform::ui::EnsureRect(*shaken).SetAnchoredPosition({0, 0});
        shaken->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    FrameByFrameAnim::Play(std::move(completion));
}

void FallingDicesAnimation::PlaySfx() {
    AudioController::Play(SfxNames::dice_to_cup);
}

void FallingDicesAnimation::FireAnimCompletedEvent() {
    if (auto* image = targetImage.Get()) {
        image->SetActive(false);
    }
    auto* shaken = cup.Get();
    if (!shaken) {
        // Without a cup there is no turn to wait for, so the step is done at once.
        Complete();
        return;
    }
    MoveAnchored(*shaken, targetPosition, speed);
    const platform::engine::Ref<FallingDicesAnimation> self(this);
    // Move and turn share the same duration, so waiting for the turn alone is enough. The Ref
    // covers a step destroyed before the turn ends.
    platform::tween::Rotate(shaken->GetTransform(), targetRotation, speed).OnComplete([self] {
        if (auto* step = self.Get()) {
            step->Complete();
        }
    });
}

}  // namespace features::minigames::TreasureQuest
