/*
 * Plays collected rewards one at a time as a routine on the screen. Show activates the objects and
 * replaces any running sequence, and Present spawns, scales and hides each reward, then switches
 * the screen off. Both work on the same reward object and child index, so only one sequence may
 * run.
 */
#include "features/social/mailbox/CollectScreen.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RichText.h"
#include "ui/RewardSpawner.h"

namespace features::social::Mailbox::Scenes {

void CollectScreen::Show(const std::vector<core::data::RewardHelper::Reward>& rewards) {
    // An empty list changes nothing, and a sequence already running plays on.
    if (rewards.empty()) {
        return;
    }
    GetObject().SetActive(true);
    if (reward) {
        reward->SetActive(true);
    }
    StopAllRoutines();
    StartRoutine(Present(rewards));
}

// Takes the rewards by value because the routine outlives the call to Show and with it perhaps the
// caller's list.
platform::engine::Routine CollectScreen::Present(
    std::vector<core::data::RewardHelper::Reward> rewards) {
    if (rewardSpawner) {
        rewardSpawner->DestroyRewards();
    }
    _currentRewardIndex = 0;
    for (const auto& shown : rewards) {
        if (rewardSpawner) {
            rewardSpawner->SpawnReward(&shown);
        }
        _presentedLine =
            platform::ui::RichText::Strip("+ " + shown.AmountText() + " " + shown.Name());
        // Runs on across calls to Show; only the child index starts again at 0.
        ++_presentedCount;
        if (reward) {
            auto& transform = reward->GetTransform();
            transform.SetLocalScale({0, 0, 0});
            _scale.Kill();
            _scale = platform::tween::Scale(transform, 1.0, ScaleInSeconds)
                         .SetEase(platform::tween::Ease::OutBounce);
        }
        // The wait covers scale-in and hold, 2.5 s, and the next one 0.1 s, so three rewards take
        // about 7.8 s.
        co_await platform::engine::WaitForSeconds{ScaleInSeconds + HoldSeconds};
        if (reward) {
            _scale = platform::tween::Scale(reward->GetTransform(), 0.0, ScaleOutSeconds);
        }
        co_await platform::engine::WaitForSeconds{ScaleOutSeconds};
        // Hides the child just presented so that it doesn't scale in again with the next reward.
        // The bounds check covers a reward object with fewer children than rewards.
        if (reward && static_cast<std::size_t>(_currentRewardIndex) < reward->ChildCount()) {
            reward->Child(static_cast<std::size_t>(_currentRewardIndex)).SetActive(false);
        }
        ++_currentRewardIndex;
    }
    _scale.Kill();
    if (reward) {
        reward->SetActive(false);
        // The last scale-out leaves the object near zero, so full size is restored for its next
        // use.
        reward->GetTransform().SetLocalScale({1, 1, 1});
    }
    GetObject().SetActive(false);
}

}  // namespace features::social::Mailbox::Scenes
