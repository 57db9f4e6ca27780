/*
 * Runs one visit to the wheel popup, from preparing the wheel to claiming the win and leaving.
 * Initialize wires the panel's events and the wheel; after that, taps, video results and the
 * content's calls all end in CollectBonus, which claims and closes. The flags _collected and
 * _autoCollect are the shared state that keeps repeated calls from claiming twice or snapping
 * again.
 */
#include "features/bonuses/magicbonuswheel/MagicBonusWheelScene.h"

#include <algorithm>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/magicbonuswheel/DuplicateReward.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/bonuses/magicbonuswheel/Wheel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenAnimation.h"
#include "services/ads/VideoAdManager.h"

namespace features::bonuses::MagicBonusWheel {

void MagicBonusWheelScene::Initialize(const core::scenes::SceneParameter&) {
    _autoCollect = false;
    _feature = Feature::Instance();
    // The callbacks hold a Ref and test it on each call, so an event that arrives after the scene
    // is gone does nothing.
    const platform::engine::Ref<MagicBonusWheelScene> self(this);
    if (duplicateReward) {
        const auto collect = [self](bool doubleReward) {
            if (auto* scene = self.Get()) {
                scene->CollectBonus(doubleReward);
            }
        };
        // Both events carry the doubleReward flag themselves, so a failed video and a tap on the
        // panel take the same path into CollectBonus.
        _failed = duplicateReward->VideoAdFailedToShow.SubscribeScoped(collect);
        _collect = duplicateReward->OnCollect.SubscribeScoped(collect);
        duplicateReward->Initialize();
    }
    // Has to come before onInitialized is raised: the spin started from that event ends on the
    // field stored here.
    if (magicBonusWheel && _feature) {
        magicBonusWheel->Setup(_feature->WinningFieldIndex(), _feature->AllFields());
    }
    onInitialized.Raise();
}

void MagicBonusWheelScene::ReadyToCollect() {
    const auto* data = core::data::DataManager::Running();
    // Without a running DataManager, doubling counts as enabled; the ads and panel checks below
    // still apply.
    const bool doubling = !data || data->RemoteConfig().MagicWheelVideoDoubleFeatureEnabled();
    const auto* ads = Feature::VideoAds();
    if (doubling && ads && ads->AllowedOnPlatform() && duplicateReward) {
        duplicateReward->Show();
        return;
    }
    CollectBonus(false);
}

void MagicBonusWheelScene::CollectBonus(bool doubleReward) {
    if (!_collected && _feature && _feature->IsCollectAble()) {
        // Set before Collect is called, so a call that comes back in while the claim is being sent
        // only closes the scene.
        _collected = true;
        _feature->Collect(doubleReward);
    }
    CloseScene();
}

void MagicBonusWheelScene::OnTapCloseScene() {
    if (!_autoCollect) {
        _autoCollect = true;
        if (magicBonusWheel) {
            magicBonusWheel->QuickSnap();
        }
        if (duplicateReward) {
            duplicateReward->Show();
        }
        return;
    }
    if (duplicateReward) {
        duplicateReward->Hide();
    }
    CollectBonus(false);
}

void MagicBonusWheelScene::StopWheel() {
    if (magicBonusWheel) {
        magicBonusWheel->Stop();
    }
}

void MagicBonusWheelScene::OnRequestCloseScene() {
    // Read before the base call, which may itself start the closing; read afterwards, it could no
    // longer tell a first request from a repeated one, and the offer is meant for the first.
    const bool wasClosing = IsClosing();
    SceneController::OnRequestCloseScene();
    if (wasClosing) {
        return;
    }
    if (const auto& trigger = core::scenes::ScenesManager::Services().triggerOffer) {
        trigger(true, OfferZone, OfferAction);
    }
}

platform::engine::Routine MagicBonusWheelScene::CloseRoutine() {
    StopWheel();
    std::vector<platform::tween::TweenHandle> playing;
    for (auto* object : exitAnimations) {
        auto* animation =
            object ? object->GetComponent<platform::tween::TweenAnimation>() : nullptr;
        if (!animation || !animation->HasTween()) {
            continue;
        }
        // An animation that has run to its end is taken back to its start; one that has not is
        // played towards its end.
        if (animation->Tween().IsComplete()) {
            animation->PlayBackwards();
        } else {
            animation->PlayForward();
        }
        playing.push_back(animation->Tween());
    }
    // IsActive is tested too, so a tween killed meanwhile cannot hold the scene open. With no
    // animations the list is empty, any_of is false and the scene is destroyed at once.
    while (std::any_of(playing.begin(), playing.end(),
                       [](const auto& tween) { return tween.IsActive() && tween.IsPlaying(); })) {
        co_await platform::engine::WaitFrames{1};
    }
    DestroyScene();
}

void MagicBonusWheelScene::OnDestroy() {
    _failed.Reset();
    _collect.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::bonuses::MagicBonusWheel
