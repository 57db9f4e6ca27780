/*
 * Drives the slot machine scene from two sources: full statuses through OnSpinBotUpdate and socket
 * pushes through OnStatusPush. Both compare the new state with _isActive to find a start or an
 * end, store it, then refresh titles, buttons and texts. Wins are found only on pushes, by
 * comparing the chips won with lastWon. Blend, title fade and hints run as frame routines beside
 * this, and the reels return to idling through their own completion event. Subscriptions made in
 * Initialize are released on the close request and again on destruction.
 */
#include "features/lobby/spinbot/SpinBotMainScene.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/TextReplacement.h"
#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"

namespace features::lobby::SpinBot {

namespace {

using core::l10n::CoreExtensionMethods;

// This helper and Show skip a reference that is unset or whose object is gone, so callers need no
// check of their own.
void SetText(const platform::engine::Ref<platform::ui::Text>& text, const std::string& value) {
    if (auto* label = text.Get()) {
        label->SetText(value);
    }
}

void Show(const platform::engine::Ref<platform::engine::Object>& object, bool visible) {
    if (auto* o = object.Get()) {
        o->SetActive(visible);
    }
}

}  // namespace

void SpinBotMainScene::Initialize(const core::scenes::SceneParameter&) {
    SetText(betAmountText, "0");
    SetText(winCountText, "0");
    auto* controller = Feature::RunningDataController();
    // The conditional yields a temporary optional, whose life this const reference extends to the
    // end of the method; the pointer passed to OnSpinBotUpdate below relies on that.
    const auto& status = controller ? controller->Status() : std::nullopt;
    OnSpinBotUpdate(status ? &*status : nullptr);
    ShowWallet();
    ReelsEnd();
    StartRoutine(HintRoutine());
    // The summary opens here without loading stats, and clearing the flag afterwards keeps the
    // next opening of the scene from showing it again. While a run is active the flag is left as
    // it is.
    if (SpinBotDataController::ShowSummary() && !(status && status->IsActive())) {
        ShowHistory(false);
        SpinBotDataController::SetShowSummary(false);
    }
    // The handlers capture this reference instead of a plain this and look the scene up on each
    // call, so an event that arrives after the scene is gone does nothing.
    const platform::engine::Ref<SpinBotMainScene> self(this);
    if (auto* feature = Feature::Instance()) {
        _spinBotUpdate = feature->SpinBotUpdate.SubscribeScoped([self](const SpinBotStatus& s) {
            if (auto* scene = self.Get()) {
                scene->OnSpinBotUpdate(&s);
            }
        });
    }
    _statusUpdate = Feature::SubscribeStatusPushed([self](const SpinBotStatusSocket& p) {
        if (auto* scene = self.Get()) {
            scene->OnStatusPush(p);
        }
    });
    if (auto* data = core::data::DataManager::Running()) {
        _userUpdated = data->User().Updated.SubscribeScoped([self](auto&) {
            if (auto* scene = self.Get()) {
                scene->ShowWallet();
            }
        });
    }
    // From here on OnStatusPush accepts pushes; before this, and after a close request, it returns
    // at once.
    _isInit = true;
    if (auto* reels = reelsAnimations.Get()) {
        // "slot-win" is played once, not looped, so its completion has to start the idle loop.
        // Other animations also raise this event and must be ignored, or the end of "slot-end"
        // would set stopped reels idling.
        _reelsCompleted = reels->Completed.SubscribeScoped([self](platform::device::TrackEntry& e) {
            if (auto* scene = self.Get(); scene && e.AnimationName() == WinAnimation) {
                scene->IdleLoop();
            }
        });
    }
}

// Applies a full status; null counts as inactive. Reels and backgrounds change only when the state
// flips, so repeated statuses refresh just the texts and buttons. _isActive must keep the old
// state until both comparisons are done.
void SpinBotMainScene::OnSpinBotUpdate(const SpinBotStatus* status) {
    const bool active = status && status->IsActive();
    if (active != _isActive) {
        BlendBackgrounds(active);
    }
    if (active && !_isActive) {
        IdleLoop();
        ShowWonTitle(0);
    } else if (!active && _isActive) {
        ReelsEnd();
    }
    _isActive = active;
    ShowTitlesAndButtons();
    if (active) {
        SetText(betAmountText, std::to_string(status->Bet));
        SetText(winCountText, std::to_string(status->ChipsWon));
    } else {
        SetText(stopBtnText, "");
        SetText(betAmountText, "0");
        SetText(winCountText, "0");
    }
}

void SpinBotMainScene::OnStatusPush(const SpinBotStatusSocket& push) {
    if (!_isInit) {
        return;
    }
    const bool active = push.IsActive();
    // Compares with the state before this push, so it has to come before _isActive is overwritten.
    if (_isActive && !active) {
        ReelsEnd();
    }
    BlendBackgrounds(active);
    _isActive = active;
    // Won is a running total, so the title shows the difference. With lastWon 500, a push of 800
    // plays the win and shows 300; another push of 800 then only refreshes the texts. A lower
    // total is taken over as the new base without a win.
    if (active && push.Won > lastWon) {
        WinAnimationStart();
        ShowWonTitle(push.Won - lastWon);
        lastWon = push.Won;
    } else if (active) {
        lastWon = push.Won;
    } else {
        lastWon = push.Won;
        if (auto* feature = Feature::Instance()) {
            feature->ShowHistory(true);
        }
        // The summary has just been requested, so the flag is cleared to keep Initialize from
        // opening it a second time.
        SpinBotDataController::SetShowSummary(false);
    }
    ShowTitlesAndButtons();
    if (active) {
        // The spins left are optional in a push; without them the stop button carries no number.
        SetText(stopBtnText, push.SpinsRemaining ? std::to_string(*push.SpinsRemaining) : "");
        const auto* controller = Feature::RunningDataController();
        std::int64_t bet = 0;
        if (controller && controller->Status() && controller->Status()->Bet != 0) {
            bet = controller->Status()->Bet;
        } else if (controller) {
            bet = controller->GetConditions().Bet;
        }
        SetText(betAmountText, std::to_string(bet));
        SetText(winCountText, std::to_string(push.Won));
    } else {
        SetText(stopBtnText, "");
        SetText(betAmountText, "0");
        SetText(winCountText, "0");
    }
}

// Reads _isActive, so callers must store the new state first.
void SpinBotMainScene::ShowTitlesAndButtons() {
    Show(titleHint, !_isActive);
    Show(titleWon, _isActive);
    Show(startButton, !_isActive);
    Show(stopButton, _isActive);
}

void SpinBotMainScene::ShowWallet() {
    SetText(walletText, CoreExtensionMethods::ToChipString(Feature::WalletChips()));
}

// Plays the stop animation once. The recorded name is cleared because a leftover "slot-win" would
// make WinAnimationStart return early on the next win.
void SpinBotMainScene::ReelsEnd() {
    if (auto* reels = reelsAnimations.Get()) {
        reels->SetToSetupPose();
        reels->ClearTracks();
        reels->SetAnimation(0, EndAnimation, false);
    }
    _currentAnimation.clear();
}

void SpinBotMainScene::IdleLoop() {
    if (auto* reels = reelsAnimations.Get()) {
        reels->SetToSetupPose();
        reels->ClearTracks();
        reels->SetAnimation(0, IdleAnimation, true);
    }
    _currentAnimation = IdleAnimation;
}

void SpinBotMainScene::WinAnimationStart() {
    // A win that arrives while the last one still plays neither restarts the reels nor repeats the
    // sounds; the title is updated separately by ShowWonTitle. The name stays set until IdleLoop
    // or ReelsEnd replaces it.
    if (_currentAnimation == WinAnimation) {
        return;
    }
    _currentAnimation = WinAnimation;
    if (auto* reels = reelsAnimations.Get()) {
        reels->SetToSetupPose();
        reels->ClearTracks();
        reels->SetAnimation(0, WinAnimation, false);
    }
    PlayTrack("big_chip_fall_short1");
    PlayTrack("wheel_field1");
    PlayTrack(("ww_win" + std::to_string(platform::engine::Random::Range(1, 4))).c_str());
}

void SpinBotMainScene::ShowWonTitle(std::int64_t amount) {
    if (auto* title = titleWon.Get(); title && title->GetComponent<platform::ui::CanvasGroup>()) {
        // The running fade is stopped first, otherwise two routines would write the same alpha in
        // turn.
        StopRoutine(_wonFade);
        _wonFade = StartRoutine(WonFadeRoutine());
    }
    if (auto* text = wonText.Get()) {
        // Zero means that a run was found active, not that something was won, so the title shows
        // the feature's name.
        if (amount == 0) {
            text->SetTranslationSlug("spinbot.feature_name");
        } else {
            text->SetTranslationSlug("spinbot.win");
            text->SetReplacements("amount", CoreExtensionMethods::ToChipString(amount), "", "");
        }
    }
}

// Fades the title in from its present alpha, then out to 0, each over WonFadeSeconds. Starting at
// 0.4, the alpha after 0.75 of 1.5 seconds is 0.4 + 0.6 * 0.5 = 0.7.
platform::engine::Routine SpinBotMainScene::WonFadeRoutine() {
    const platform::engine::Ref<platform::engine::Object> title = titleWon;
    for (const double target : {1.0, 0.0}) {
        auto* group = title ? title->GetComponent<platform::ui::CanvasGroup>() : nullptr;
        if (!group) {
            co_return;
        }
        const double from = group->Alpha();
        for (double t = 0; t < WonFadeSeconds;) {
            co_await platform::engine::WaitFrames{1};
            t += platform::engine::Time::DeltaTime();
            // The title can be destroyed during the wait, so the group is fetched again before
            // each write.
            group = title ? title->GetComponent<platform::ui::CanvasGroup>() : nullptr;
            if (!group) {
                co_return;
            }
            // The cap at 1 makes a last frame that overshoots the time land exactly on the target,
            // which the next fade then starts from.
            group->SetAlpha(from + (target - from) * std::min(t / WonFadeSeconds, 1.0));
        }
    }
}

void SpinBotMainScene::BlendBackgrounds(bool active) {
    StopRoutine(_blend);
    _blend = StartRoutine(BlendRoutine(active));
}

// Crossfades the two backgrounds so that their alphas add up to 1: when turning active, 0.5 of 2
// seconds gives 0.25 for the active image and 0.75 for the other. The final values are written
// before the routine ends.
platform::engine::Routine SpinBotMainScene::BlendRoutine(bool active) {
    for (double t = 0;;) {
        const double value = std::min(t / BlendSeconds, 1.0);
        if (auto* image = backgroundActive.Get()) {
            image->SetAlpha(active ? value : 1 - value);
        }
        if (auto* image = backgroundInActive.Get()) {
            image->SetAlpha(active ? 1 - value : value);
        }
        if (value >= 1) {
            co_return;
        }
        co_await platform::engine::WaitFrames{1};
        t += platform::engine::Time::DeltaTime();
    }
}

// Has no end of its own: it picks a greeting the first time, then another random hint every
// HintSeconds.
platform::engine::Routine SpinBotMainScene::HintRoutine() {
    while (true) {
        if (auto* text = hintText.Get()) {
            const std::string slug =
                _firstHint ? "spinbot.header_inactive_greeting" +
                                 std::to_string(platform::engine::Random::Range(1, 3))
                           : "spinbot.header_inactive" +
                                 std::to_string(platform::engine::Random::Range(1, 13));
            text->SetTranslationSlug(slug);
        }
        _firstHint = false;
        co_await platform::engine::WaitForSeconds{HintSeconds};
    }
}

// A missing jukebox or an unknown track is passed over in silence, so a sound never blocks the
// action it belongs to.
void SpinBotMainScene::PlayTrack(const char* name) {
    if (auto* box = jukebox.Get()) {
        if (auto* track = box->GetTrack(name)) {
            box->PlayWithOriginalVolume(*track);
        }
    }
}

void SpinBotMainScene::ShowSettings() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowSettings();
    }
}

// Leaves the scene's look alone: buttons and reels change when a status or push reports the end of
// the run. The sound plays even without a data controller.
void SpinBotMainScene::StopSpinBot() {
    if (auto* controller = Feature::RunningDataController()) {
        controller->StopSpinBot();
    }
    PlayTrack("ww_spin_stop");
}

void SpinBotMainScene::ShowHelp() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowHelp();
    }
}

void SpinBotMainScene::ShowHistory(bool loadStats) {
    if (auto* feature = Feature::Instance()) {
        feature->ShowHistory(loadStats);
    }
}

void SpinBotMainScene::PlayStartSound() {
    PlayTrack("slot_pling");
    PlayTrack("ww_spin_stop");
}

void SpinBotMainScene::PlayIdleStart() {
    if (auto* reels = reelsAnimations.Get()) {
        reels->SetAnimation(0, IdleStartAnimation, false);
    }
}

// Runs on the close request and again in OnDestroy, so it must stay repeatable. The reels'
// subscription is left out, which lets a win still playing during the close return to idling.
void SpinBotMainScene::StopListening() {
    _spinBotUpdate.Reset();
    _userUpdated.Reset();
    _statusUpdate.Reset();
}

void SpinBotMainScene::OnRequestCloseScene() {
    StopListening();
    SceneController::OnRequestCloseScene();
    _isInit = false;
}

void SpinBotMainScene::OnDestroy() {
    StopListening();
    _reelsCompleted.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::lobby::SpinBot
