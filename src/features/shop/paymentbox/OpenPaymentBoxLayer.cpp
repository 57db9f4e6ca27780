/*
 * Runs the opening of one chest as a chain of animation states, where the end of a clip or a tap
 * starts the next. PlayBoxSkeletonAnimation is the shared step: it picks the skeleton for the
 * chest's index, builds the clip name and keeps a one-shot completion handler in _completion. The
 * tap on continue starts the clips and the timed RevealRewards routine side by side, and neither
 * waits for the other. Update moves the rewards only while _isWavyAnimPlayed is set, from the
 * routine's second wait until the tap on collect.
 */
#include "features/shop/paymentbox/OpenPaymentBoxLayer.h"

#include <any>
#include <cmath>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/paymentbox/BoxReward.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "foundation/Log.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/SetShown.h"
#include "ui/effects/FountainAnimation.h"

namespace features::shop::PaymentBox {

namespace {

using platform::engine::WaitForSeconds;

// The waits run one after another, so counted from the start of the routine the steps come at 0.5,
// 0.8 and 1.15 seconds.
constexpr double kRewardsDelay = 0.5;
constexpr double kWavyDelay = 0.3;
constexpr double kCollectDelay = 0.35;

}  // namespace

std::string OpenPaymentBoxLayer::GetNormalBoxAnimationName(int index, AnimationStates state) {
    const int number = static_cast<int>(state);
    // A state outside 1 to 4 gives an empty name, which PlayBoxSkeletonAnimation logs and does not
    // play. The index is not checked here.
    if (number < 1 || number > 4) {
        return {};
    }
    return "k" + std::to_string(index) + (state == AnimationStates::Enter ? "-" : "_") + "ani0" +
           std::to_string(number);
}

std::string OpenPaymentBoxLayer::GetXMasBoxAnimationName(int index, AnimationStates state) {
    const int number = static_cast<int>(state);
    if (number < 1 || number > 4) {
        return {};
    }
    return "k" + std::to_string(index) + "-" + std::to_string(number);
}

int OpenPaymentBoxLayer::TargetIndex() const {
    return _targetBox ? _targetBox->Index() : 0;
}

void OpenPaymentBoxLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // on a fresh scene a wrong parameter ends in the same early close as a missing one.
    if (const auto* box = std::any_cast<BoxData>(parameter.Find(Feature::BoxParameter))) {
        _targetBox = *box;
    }
    SetButtonSceneVisibility(ButtonScene::HideAll);
    ui::SetShown(particlesFx.Get(), false);
    _isBoxOpen = false;
    if (!_targetBox || _targetBox->Rewards.empty()) {
        CloseScene();
        return;
    }
    _isWavyAnimPlayed = false;
    const platform::engine::Ref<OpenPaymentBoxLayer> self(*this);
    PlayBoxSkeletonAnimation(TargetIndex(), AnimationStates::Enter, false, [self] {
        if (auto* scene = self.Get()) {
            scene->PlayIdleAnimation();
        }
    });
}

void OpenPaymentBoxLayer::PlayIdleAnimation() {
    PlayBoxSkeletonAnimation(TargetIndex(), AnimationStates::Idle, true, {});
    ui::SetShown(particlesFx.Get(), true);
    SetButtonSceneVisibility(ButtonScene::Continue);
    if (auto* background = boxBackground.Get()) {
        core::l10n::CoreExtensionMethods::PlayChildrenAnimations(*background, "Idle", false);
    }
}

void OpenPaymentBoxLayer::PlayBoxSkeletonAnimation(int index, AnimationStates state, bool loop,
                                                   std::function<void()> onComplete) {
    const bool xmas = index > 4;
    if (auto* christmas = xmasBoxAnimations.Get()) {
        christmas->GetObject().SetActive(xmas);
    }
    if (auto* normal = boxAnimations.Get()) {
        normal->GetObject().SetActive(!xmas);
    }
    _targetAnimator = xmas ? xmasBoxAnimations : boxAnimations;
    const std::string name =
        xmas ? GetXMasBoxAnimationName(index, state) : GetNormalBoxAnimationName(index, state);
    if (name.empty()) {
        foundation::Log::Warning("Invalid animation name.", Feature::LogTag);
        return;
    }
    auto* animator = _targetAnimator.Get();
    if (!animator) {
        return;
    }
    // Assigning replaces the handler of the previous clip. It happens before SetAnimation, so the
    // new clip's completion finds its handler in place.
    _completion = animator->Completed.SubscribeScoped(
        [this, onComplete = std::move(onComplete)](platform::device::TrackEntry&) {
            // The callback is copied out first, because the reset can destroy this closure along
            // with its onComplete. The reset comes before the call, because the callback may start
            // another clip and store a new subscription in _completion, which a later reset would
            // drop.
            const auto callback = onComplete;
            _completion.Reset();
            if (callback) {
                callback();
            }
        });
    animator->SetAnimation(0, name, loop);
}

void OpenPaymentBoxLayer::OnTapContinue() {
    if (_isBoxOpen || !_targetBox) {
        return;
    }
    // Set before anything starts, so a second tap cannot restart the clips or the reward routine.
    _isBoxOpen = true;
    SetButtonSceneVisibility(ButtonScene::HideAll);
    const int index = TargetIndex();
    const platform::engine::Ref<OpenPaymentBoxLayer> self(*this);
    PlayBoxSkeletonAnimation(index, AnimationStates::Open, false, [self, index] {
        if (auto* scene = self.Get()) {
            scene->PlayBoxSkeletonAnimation(index, AnimationStates::Show, true, {});
        }
    });
    if (rewards.size() == _targetBox->Rewards.size()) {
        PlaySynchronisedAnimations();
        return;
    }
    foundation::Log::Error("Rewards amount must be equal 3", Feature::LogTag);
    for (const auto& reward : rewards) {
        if (auto* display = reward.Get()) {
            display->GetObject().SetActive(false);
        }
    }
}

void OpenPaymentBoxLayer::PlaySynchronisedAnimations() {
    StartRoutine(RevealRewards());
}

platform::engine::Routine OpenPaymentBoxLayer::RevealRewards() {
    co_await WaitForSeconds{kRewardsDelay};
    if (_targetBox) {
        for (std::size_t i = 0; i < rewards.size() && i < _targetBox->Rewards.size(); ++i) {
            if (auto* display = rewards[i].Get()) {
                const auto reward = core::data::RewardHelper::ToReward(_targetBox->Rewards[i]);
                display->Initialize(&reward);
            }
        }
    }
    co_await WaitForSeconds{kWavyDelay};
    // With the bobbing switched off the flag stays false, but the waits before and after still
    // run, so the collect button comes at the same time either way.
    if (playWavyAnimation) {
        _isWavyAnimPlayed = true;
    }
    co_await WaitForSeconds{kCollectDelay};
    SetButtonSceneVisibility(ButtonScene::Collect);
    if (auto* fountain = fountainAnimation.Get()) {
        fountain->Play();
    }
}

void OpenPaymentBoxLayer::OnTapCollect() {
    _isWavyAnimPlayed = false;
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<OpenPaymentBoxLayer> self(*this);
    feature->SendCollectRequest([self] {
        if (auto* scene = self.Get()) {
            scene->CloseScene();
        }
    });
}

void OpenPaymentBoxLayer::SetButtonSceneVisibility(ButtonScene scene) {
    if (auto* collect = collectBtn.Get()) {
        collect->GetObject().SetActive(scene == ButtonScene::Collect);
    }
    if (auto* next = continueBtn.Get()) {
        next->GetObject().SetActive(scene == ButtonScene::Continue);
    }
}

void OpenPaymentBoxLayer::Update() {
    if (!_isWavyAnimPlayed || !playWavyAnimation || rewards.empty()) {
        return;
    }
    const double t = platform::engine::Time::Now();
    for (const auto& reward : rewards) {
        if (auto* display = reward.Get()) {
            auto& rect = platform::ui::EnsureRect(display->GetObject());
            auto position = rect.AnchoredPosition();
            // The offset is added to the current height, so it builds up from call to call, by at
            // most strength (0.8 by default) each time. x sets the phase and is not changed: with
            // the defaults, x 0 at t 0.1 gives sin(0.5) * 0.8, about 0.38.
            position.y += std::sin(position.x * xVal + speed * t) * strength;
            rect.SetAnchoredPosition(position);
        }
    }
}

}  // namespace features::shop::PaymentBox
