/*
 * Keeps the teaser's wheel button in step with the bonus feature. OnEnable subscribes to the
 * feature and draws once; from then on each update goes through UpdateUI, which derives the state,
 * shows the matching objects and starts or stops the countdown routine. _state also decides what a
 * click does, so a click acts on what the button last showed.
 */
#include "features/bonuses/magicbonuswheel/MagicWheelButton.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "services/ads/VideoAdManager.h"
#include "ui/Popup.h"
#include "ui/SetShown.h"

namespace features::bonuses::MagicBonusWheel {

namespace {

// Without a ScenesManager this is false, so the popups may open.
bool PlaySceneActive() {
    const auto* scenes = core::scenes::ScenesManager::Running();
    return scenes && scenes->IsPlaySceneActive();
}

}  // namespace

void MagicWheelButton::OnEnable() {
    // The endless turn is created once per enable and from then on only its time scale changes: 10
    // seconds a turn at scale 3 is about 3.3 seconds, and at scale 0 the wheel stands where it is,
    // ready to go on from that angle.
    if (wheelBg) {
        _turning = platform::tween::Rotate(wheelBg->GetTransform(), {0, 0, -360}, TurnSeconds,
                                           platform::tween::RotateMode::Beyond360)
                       .SetLoops(-1, platform::tween::LoopType::Incremental)
                       .SetEase(platform::tween::Ease::Linear);
    }
    SetTimer(false);
    // NotSet differs from each state UpdateUI can derive, so the first draw counts as a change and
    // restarts the matching tweens.
    _state = WheelState::NotSet;
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<MagicWheelButton> self(this);
        _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
            if (auto* button = self.Get()) {
                button->UpdateUI(updated);
            }
        });
        // Draws at once, since Updated only reports later changes.
        UpdateUI(*feature);
    }
}

void MagicWheelButton::OnDisable() {
    if (_turning.IsActive()) {
        _turning.Kill();
    }
    // Cleared on hiding as well, so State() does not report an old state and a click does nothing
    // until the next draw.
    _state = WheelState::NotSet;
    SetTimer(false);
    _updated.Reset();
}

double MagicWheelButton::TurnTimeScale() const {
    return _state == WheelState::Collectable ? CollectableTimeScale : 0;
}

void MagicWheelButton::RestartTweens(const char* id) {
    if (!wheel) {
        return;
    }
    for (auto* animation : wheel->GetComponents<platform::tween::TweenAnimation>()) {
        if (animation->Id() == id) {
            animation->Restart();
        }
    }
}

void MagicWheelButton::UpdateUI(Feature& feature) {
    // An update that arrives while the button is hidden is dropped without touching the state;
    // OnEnable draws afresh from the feature.
    if (!GetObject().ActiveInHierarchy()) {
        return;
    }
    // The first match wins: a wheel that is collectable is shown so even when its time could also
    // be reduced.
    const WheelState state = feature.IsCollectAble()       ? WheelState::Collectable
                             : feature.ReduceTimeEnabled() ? WheelState::Upgradable
                                                           : WheelState::Waiting;
    const bool changed = state != _state;
    _state = state;
    // All three are hidden first, so each branch below only has to show its own and nothing is
    // left over from the previous state.
    ui::SetShown(upgrade, false);
    ui::SetShown(timerText ? &timerText->GetObject() : nullptr, false);
    ui::SetShown(collectable, false);
    if (_turning.IsActive()) {
        _turning.SetTimeScale(TurnTimeScale());
    }
    if (state == WheelState::Collectable) {
        ui::SetShown(collectable, true);
        if (changed) {
            RestartTweens("activate");
        }
        SetTimer(false);
        return;
    }
    ui::SetShown(upgrade, state == WheelState::Upgradable);
    if (changed) {
        RestartTweens("deactivate");
    }
    ui::SetShown(timerText ? &timerText->GetObject() : nullptr, true);
    SetTimer(true);
}

// Can be called on every update: a running routine is kept and not started a second time, so the
// countdown keeps its one-second rhythm.
void MagicWheelButton::SetTimer(bool on) {
    _timerActive = on;
    if (!on) {
        if (_timer.IsRunning()) {
            StopRoutine(_timer);
        }
        return;
    }
    if (!_timer.IsRunning()) {
        _timer = StartRoutine(TimerRoutine());
    }
}

platform::engine::Routine MagicWheelButton::TimerRoutine() {
    while (_timerActive) {
        const auto* feature = Feature::Instance();
        if (!feature) {
            co_return;
        }
        const auto left = feature->TimeUntilCollect();
        if (left.count() == 0) {
            if (_reloadedFor != feature->NextCollectAble()) {
                // Noted before the reload is requested, so an update that comes back during the
                // call already finds this instant handled. A later NextCollectAble differs from
                // the noted one and may force a reload again.
                _reloadedFor = feature->NextCollectAble();
                Feature::ReloadSession(true);
            }
            _timerActive = false;
            co_return;
        }
        if (timerText) {
            timerText->SetText(core::l10n::CoreExtensionMethods::Formatted(left, true, true));
        }
        // _timerActive is tested again only after this wait, which is why SetTimer(false) also
        // stops the routine itself.
        co_await platform::engine::WaitForSeconds{1};
    }
}

void MagicWheelButton::ClickWheel() {
    auto* feature = Feature::Instance();
    switch (_state) {
        case WheelState::Collectable:
            if (feature) {
                feature->OpenMainLayer();
            }
            break;
        case WheelState::Waiting:
            if (waitPopup && !PlaySceneActive()) {
                waitPopup->Toggle();
            }
            break;
        case WheelState::Upgradable:
            if (videoPopup && !PlaySceneActive()) {
                videoPopup->Toggle();
            }
            break;
        case WheelState::NotSet:
            break;
    }
}

void MagicWheelButton::OnTapReduceTimeButton() {
    if (auto* ads = Feature::VideoAds()) {
        ads->StartRewardedVideo(services::ads::RewardedVideoAd::PlacementType::Reduction, true);
    }
}

}  // namespace features::bonuses::MagicBonusWheel
