/*
 * Plays the chest opening as one coroutine that waits between steps. Play hides objectsToHide and
 * starts it; bringing those objects back is left to a separate call of ShowInvisibleObjects. Fades
 * are started without being awaited, so they overlap the steps that follow, and the waits set the
 * pace. Scene objects are looked up through their Refs when their step comes, since they may
 * vanish during a wait, and an unset one just drops its part.
 */
#include "features/collection/vovedarochest/OpenSequence.h"

#include <utility>

#include "features/collection/vovedarochest/ChestTweens.h"
#include "features/collection/vovedarochest/UpgradeChest.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "foundation/assets/SpriteSheetAnimator.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"
#include "ui/RewardSpawner.h"

namespace features::collection::VovedaroChest::Components {

namespace {

using platform::engine::WaitForSeconds;

void Show(const platform::engine::Ref<platform::engine::Object>& object, bool shown) {
    if (auto* target = object.Get()) {
        target->SetActive(shown);
    }
}

// Rises to full alpha in 1 s, falls to 0.3 in 0.5 s, then swings between 0.3 and 0.5 without end.
// Each fade starts on the completion of the one before, as two at once would both write the same
// alpha.
void Pulse(platform::ui::CanvasGroup& glow) {
    const platform::engine::Ref<platform::ui::CanvasGroup> target(&glow);
    Fade(glow, 1, 1).OnComplete([target] {
        if (auto* first = target.Get()) {
            Fade(*first, 0.3, 0.5).OnComplete([target] {
                if (auto* second = target.Get()) {
                    Fade(*second, 0.5, 1)
                        .SetEase(platform::tween::Ease::InOutSine)
                        .SetLoops(-1, platform::tween::LoopType::Yoyo);
                }
            });
        }
    });
}

}  // namespace

void OpenSequence::Play(std::vector<core::data::RewardHelper::Reward> rewards) {
    for (const auto& object : objectsToHide) {
        Show(object, false);
    }
    StartRoutine(Sequence(std::move(rewards)));
}

void OpenSequence::ShowInvisibleObjects() {
    for (const auto& object : objectsToHide) {
        Show(object, true);
    }
}

// The rewards are taken by value so that the list lives in the coroutine's frame across the waits.
platform::engine::Routine OpenSequence::Sequence(
    std::vector<core::data::RewardHelper::Reward> rewards) {
    _step = 1;
    Show(chestShine, false);
    if (auto* chest = staticChest.Get()) {
        Fade(*chest, 0, 1);
    }
    if (auto* black = fadeToBlack.Get()) {
        black->GetObject().SetActive(true);
        Fade(*black, 1, 2);
    }
    if (auto* optional = optionalComponents.Get()) {
        const platform::engine::Ref<platform::ui::CanvasGroup> target(optional);
        Fade(*optional, 0, 1).OnComplete([target] {
            if (auto* alive = target.Get()) {
                alive->GetObject().SetActive(false);
            }
        });
    }
    if (auto* text = header.Get()) {
        Fade(*text, 0, 0.5);
    }

    _step = 2;
    auto* panel = upgradeChest.Get();
    if (panel && panel->IsOpen()) {
        panel->Hide();
        co_await WaitForSeconds{1};
    } else {
        for (const auto& animation : hideAnimations) {
            // The wait comes before each animation, whether its Ref is set or not: five entries
            // take 0.5 s, plus the 1 s after the loop.
            co_await WaitForSeconds{0.1};
            if (auto* alive = animation.Get()) {
                alive->Restart();
            }
        }
        co_await WaitForSeconds{1};
    }

    _step = 3;
    if (auto* chest = animatedChest.Get()) {
        chest->GetObject().SetActive(true);
        chest->Animate(false);
    }
    Show(outerGlow, false);
    Show(indicators, false);
    if (auto* glow = glowInside.Get()) {
        Pulse(*glow);
    }
    co_await WaitForSeconds{0.5};

    _step = 4;
    Show(fortuna, true);
    // Testing the Ref as well ends the wait if the animator is gone.
    while (animatedChest && animatedChest->IsPlaying()) {
        co_await platform::engine::WaitFrames{1};
    }

    _step = 5;
    if (!rewards.empty()) {
        co_await WaitForSeconds{1};
        if (auto* spawner = rewardSpawner.Get()) {
            for (const auto& reward : rewards) {
                spawner->SpawnReward(&reward);
            }
        }
    }
    // Reported once per run, also when there were no rewards, so the feature hears of this point
    // either way.
    if (auto* feature = Feature::Instance()) {
        feature->OnRewardsShown();
    }
    if (auto* button = collectButton.Get()) {
        button->GetObject().SetActive(true);
        button->SetInteractable(true);
    }

    _step = 6;
    co_await WaitForSeconds{2};
    Show(collectPrompt, true);
}

}  // namespace features::collection::VovedaroChest::Components
