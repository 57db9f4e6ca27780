/*
 * Draws the extra-bets panel and sends the player's changes to the event. OnDataUpdate copies the
 * sizes, the chosen size and the on/off state out of the event, and the drawing methods work from
 * those copies. Stepping or switching changes the copies first and then sends them; a failed call
 * copies and draws again from what the event holds. Wins and misses share one outcome routine, so
 * a new push replaces a reveal that is still waiting.
 */
#include "features/lobby/extrabets/ExtraBetsGameTeaser.h"

#include <algorithm>
#include <string>

#include "core/data/RewardHelper.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/extrabets/ExtraSwapButton.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "ui/RewardItem.h"

namespace features::lobby::ExtraBets::Teasers {

namespace {

using foundation::Log;
using platform::engine::Object;
using platform::engine::Ref;
constexpr std::string_view LogTag = Event::LogTag;

void ShowOverlay(std::string_view address) {
    // Without a running scenes manager the click does nothing.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address), std::nullopt, {}, true);
    }
}

}  // namespace

void GameTeaser::Activate() {
    ui::DefaultGameTeaser::Activate();
    // Lowered after the base activation, so both outcome objects start hidden at HiddenY whatever
    // the base call left behind.
    if (auto* item = reward.Get()) {
        Lower(item->GetObject());
    }
    if (auto* missed = missedReward.Get()) {
        Lower(*missed);
    }
    StopSpinAnimation();
    OnDataUpdate();
    // Activate can run more than once; without this check each push would be handled once per
    // activation. If there was no event, the list stays empty and the next activation tries again.
    if (_subscriptions.empty()) {
        if (auto* event = Event::Instance()) {
            _subscriptions.push_back(
                event->GetDataReceived.SubscribeScoped([this] { OnDataUpdate(); }));
            _subscriptions.push_back(event->SetSettingFailed.SubscribeScoped([this] {
                Log::Print("Settings not taken, redrawn from the last data", LogTag);
                OnDataUpdate();
            }));
            _subscriptions.push_back(event->WinUpdate.SubscribeScoped(
                [this](const core::data::SerializedReward& won) { OnWinUpdate(won); }));
            _subscriptions.push_back(event->LossUpdate.SubscribeScoped([this] { OnLossUpdate(); }));
        }
    }
    // UpdateBetSize returns before its own chips check when there are no sizes, so this call
    // covers that case.
    CheckChips();
}

void GameTeaser::OnDestroy() {
    // The handlers capture this, so they are dropped before the base teardown starts.
    _subscriptions.clear();
    ui::DefaultGameTeaser::OnDestroy();
}

void GameTeaser::OnDataUpdate() {
    Log::Print("OnDataUpdate", LogTag);
    const auto* event = Event::Instance();
    // Without an event the panel falls back to no sizes, size 0 and off.
    _betSizes = event ? event->GetBetSizes() : std::vector<std::int64_t>{};
    _userBetSize = event ? event->GetUserBetSize() : 0;
    _userBetActive = event && event->GetUserBetActive();
    // With sizes 100, 200, 500 and a user's size of 300 this warns, the index becomes 0 and
    // UpdateBetSize then replaces 300 with 100. A size of 0 takes the first size too, but without
    // the warning.
    if (_userBetSize != 0 && !_betSizes.empty() &&
        std::find(_betSizes.begin(), _betSizes.end(), _userBetSize) == _betSizes.end()) {
        Log::Warning("The user's size " + std::to_string(_userBetSize) +
                         " is not offered, the first size is shown",
                     LogTag);
    }
    _userBetSizeIndex = Event::SizeIndex(_betSizes, _userBetSize);
    if (auto* swap = swapButton.Get()) {
        swap->SetState(_userBetActive);
    }
    UpdateBetSize();
    UpdateBackground();
}

void GameTeaser::UpdateBetSize() {
    Log::Print("UpdateBetSize", LogTag);
    // Must come before the log line: size() - 1 is unsigned and would wrap on an empty list, and
    // the lookup below would read past the end.
    if (_betSizes.empty()) {
        return;
    }
    Log::Print("UpdateBetSize - Index: " + std::to_string(_userBetSizeIndex) + " / " +
                   std::to_string(_betSizes.size() - 1),
               LogTag);
    // The stored size is taken from the list, so SendSetting sends the size on display even when
    // the data held one that is not offered.
    _userBetSize = _betSizes[static_cast<std::size_t>(_userBetSizeIndex)];
    if (auto* text = betSizeTxt.Get()) {
        text->SetText(std::to_string(_userBetSize));
    }
    CheckChips();
}

void GameTeaser::IncreaseBetSize() {
    // With three sizes, index 1 gives 2 >= 3 and steps on, while index 2 gives 3 >= 3 and stops.
    // An empty list stops here as well.
    if (_userBetSizeIndex + 1 >= static_cast<int>(_betSizes.size())) {
        return;
    }
    ++_userBetSizeIndex;
    UpdateBetSize();
    // Sent after UpdateBetSize, which sets _userBetSize from the new index; in the other order the
    // previous size would go out.
    SendSetting();
}

void GameTeaser::DecreaseBetSize() {
    if (_userBetSizeIndex <= 0 || _betSizes.empty()) {
        return;
    }
    --_userBetSizeIndex;
    UpdateBetSize();
    SendSetting();
}

void GameTeaser::OnExtraBetActivated() {
    Log::Print("OnExtraBetActivated", LogTag);
    // ExtraSwapButton has already drawn its own new state by now; the panel's backgrounds change
    // in the next OnDataUpdate.
    _userBetActive = true;
    SendSetting();
}

void GameTeaser::OnExtraBetDeactivated() {
    Log::Print("OnExtraBetDeactivated", LogTag);
    _userBetActive = false;
    SendSetting();
}

void GameTeaser::SendSetting() {
    if (auto* event = Event::Instance()) {
        // Size and on/off state travel together, so a size step also repeats the current state and
        // a switch repeats the current size.
        event->RequestSetSetting(_userBetSize, _userBetActive, event->GameSlug());
    }
}

void GameTeaser::OnHelpClicked() {
    ShowOverlay(Event::InfoLayerAddress);
}

void GameTeaser::OnShowOverlayClicked() {
    ShowOverlay(Event::HistoryLayerAddress);
}

void GameTeaser::OpenShop() {
    core::scenes::ScenesManager::Helper().ShowShop("chips");
}

void GameTeaser::UpdateBackground() {
    if (auto* on = backgroundOn.Get()) {
        on->SetActive(_userBetActive);
    }
    if (auto* off = backgroundOff.Get()) {
        off->SetActive(!_userBetActive);
    }
}

void GameTeaser::CheckChips() {
    if (auto* marker = noChips.Get()) {
        // The comparison is strict: 500 chips for a size of 500 are enough and keep the marker
        // hidden.
        marker->SetActive(Event::WalletChips() < _userBetSize);
    }
}

void GameTeaser::OnWinUpdate(const core::data::SerializedReward& won) {
    if (auto* item = reward.Get()) {
        item->SetReward(core::data::RewardHelper::ToReward(won));
    }
    BeginSpinAnimation();
    // A routine still waiting would end the new spin early: with a miss 0.4 s after a win, the
    // win's reveal would come 0.6 s into the miss's spin.
    StopRoutine(_outcome);
    // Without a reward item an empty Ref is passed, so the routine still runs and ends the spin.
    _outcome =
        StartRoutine(ShowOutcome(reward.Get() ? Ref<Object>(reward->GetObject()) : Ref<Object>()));
}

void GameTeaser::OnLossUpdate() {
    BeginSpinAnimation();
    StopRoutine(_outcome);
    _outcome = StartRoutine(ShowOutcome(missedReward));
}

// Counted from the push, the spin ends at 1.0 s, the rise is over at 1.25 s and the chips are
// checked at 2.0 s. The Ref is taken by value because the routine outlives the caller's temporary.
platform::engine::Routine GameTeaser::ShowOutcome(Ref<Object> shown) {
    co_await platform::engine::WaitForSeconds{WinDelay};
    StopSpinAnimation();
    if (auto* object = shown.Get()) {
        object->SetActive(true);
        auto& transform = object->GetTransform();
        auto to = transform.LocalPosition();
        to.y = 0;
        // Only y moves; x is kept. The target is the transform that Lower passes to Kill, so a new
        // spin can end a rise in progress.
        platform::tween::Move(transform, to, RiseSeconds)
            .SetEase(platform::tween::Ease::OutBack)
            .SetTarget(transform);
    }
    co_await platform::engine::WaitForSeconds{ChipsCheckDelay};
    CheckChips();
}

void GameTeaser::BeginSpinAnimation() {
    if (auto* image = prize.Get()) {
        image->GetObject().SetActive(false);
    }
    // Both outcomes are lowered whichever was pushed, so the previous result does not stay up
    // during the new spin.
    if (auto* item = reward.Get()) {
        Lower(item->GetObject());
    }
    if (auto* missed = missedReward.Get()) {
        Lower(*missed);
    }
    _isAnimationPlaying = true;
    if (auto* spin = spinAnimation.Get()) {
        spin->SetTimeScale(1);
        spin->GetObject().SetActive(true);
    }
}

void GameTeaser::StopSpinAnimation() {
    _isAnimationPlaying = false;
    if (auto* spin = spinAnimation.Get()) {
        spin->SetTimeScale(0);
        spin->GetObject().SetActive(false);
    }
}

void GameTeaser::Lower(Object& object) {
    auto& transform = object.GetTransform();
    // The tween is killed before the position is written, as a rise still running would move the
    // object away from HiddenY again.
    platform::tween::Tweens::Kill(transform);
    auto at = transform.LocalPosition();
    at.y = HiddenY;
    transform.SetLocalPosition(at);
    object.SetActive(false);
}

}  // namespace features::lobby::ExtraBets::Teasers
