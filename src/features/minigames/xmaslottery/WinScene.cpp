/*
 * Runs the win sequence as a chain: Initialize hides the prize and starts the animation,
 * OnAnimationComplete swaps the animation for the prize and schedules Close. Without an animation,
 * or when it cannot start, Initialize calls OnAnimationComplete itself, so the scene still closes.
 * The _completed subscription links the first two steps and is dropped as soon as the second runs.
 */
#include "features/minigames/xmaslottery/WinScene.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/useractions/UserActionsEvent.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"

namespace features::minigames::XmasLottery {

void WinScene::Initialize(const core::scenes::SceneParameter&) {
    if (auto* image = rewardImg.Get()) {
        image->SetActive(false);
    }
    auto* animation = winAnimation.Get();
    if (!animation) {
        OnAnimationComplete();
        return;
    }
    animation->GetObject().SetActive(true);
    const platform::engine::Ref<WinScene> self(this);
    // Subscribed before SetAnimation, so that the end of the animation cannot be missed.
    _completed = animation->Completed.SubscribeScoped([self](platform::device::TrackEntry&) {
        if (auto* scene = self.Get()) {
            scene->OnAnimationComplete();
        }
    });
    if (!animation->SetAnimation(0, "animation", false)) {
        OnAnimationComplete();
    }
}

void WinScene::OnAnimationComplete() {
    // Drops the subscription so that a further Completed cannot schedule a second close.
    _completed.Reset();
    if (auto* animation = winAnimation.Get()) {
        animation->GetObject().SetActive(false);
    }
    if (auto* image = rewardImg.Get()) {
        image->SetActive(true);
        core::l10n::CoreExtensionMethods::PlayChildrenAnimations(*image, "", false);
    }
    // With the default timeBeforeClose of 3 this waits 3 + 0.5 = 3.5 seconds.
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action(this, &WinScene::Close),
                                              timeBeforeClose + CloseMargin);
}

void WinScene::Close() {
    if (auto* actions = bonuses::UserActions::Event::Instance()) {
        actions->ReloadTeasers();
    }
    CloseScene();
}

void WinScene::OnDestroy() {
    _completed.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::minigames::XmasLottery
