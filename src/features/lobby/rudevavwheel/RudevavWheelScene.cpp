/*
 * Runs one wheel overlay from its data to the collected win. Initialize checks the data, picks the
 * winning field and starts Intro, which ends by spinning the wheel. The wheel's completion event
 * calls ShowReward, whose Reward routine opens the popup, and the collect button then leads
 * through CollectWin to OnCollected and Close. _state is shared by all of these steps and keeps
 * late or repeated events from running one twice.
 */
#include "features/lobby/rudevavwheel/RudevavWheelScene.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/rudevavwheel/RudevavWheel.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/rudevavwheel/RudevavWheelLogChannel.h"
#include "features/lobby/rudevavwheel/RudevavWheelRequests.h"
#include "features/lobby/rudevavwheel/WheelField.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Collections.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"

namespace features::lobby::RudevavWheel {

namespace {

using foundation::Log;
using platform::engine::WaitForSeconds;

RudevavWheelScene::FieldPicker& Picker() {
    // Shared by all wheel scenes: a picker stays in force for later wheels until SetFieldPicker
    // replaces it, and an empty one brings back the random choice.
    static RudevavWheelScene::FieldPicker picker;
    return picker;
}

int PickField(int count) {
    const int picked = Picker() ? Picker()(count) : platform::engine::Random::Range(0, count);
    // Keeps any picker's result in 0..count - 1. The count must be at least 1, which Initialize
    // ensures by leaving when no field matches.
    return std::clamp(picked, 0, count - 1);
}

std::string ChipText(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, true);
}

}  // namespace

void RudevavWheelScene::SetFieldPicker(FieldPicker picker) {
    Picker() = std::move(picker);
}

void RudevavWheelScene::Initialize(const core::scenes::SceneParameter& parameter) {
    WheelData data;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, Feature::ParameterKey, data)) {
        Log::Error("Rudevav wheel opened without \"RudevavWheelData\"", LogChannelName);
        Close();
        return;
    }
    if (!wheel) {
        Log::Error("Rudevav wheel scene without its wheel", LogChannelName);
        Close();
        return;
    }
    // Only values that have a field can win. With 12 fields and 15 values the first 12 are
    // searched; with 10 values, only those 10.
    const std::size_t filled = std::min(data.WheelValues.size(), wheel->FindFields().size());
    const std::vector<std::int64_t> candidates(
        data.WheelValues.begin(), data.WheelValues.begin() + static_cast<std::ptrdiff_t>(filled));
    const auto fields = foundation::ExtensionMethods::FindAllIndexOf(candidates, data.Amount);
    if (fields.empty()) {
        Log::Error("Rudevav wheel: the won amount " + std::to_string(data.Amount) +
                       " is on no field of the wheel",
                   LogChannelName);
        Close();
        return;
    }
    // Equal amounts can sit on several fields. For values 100, 500, 100 and a win of 100 the
    // matches are 0 and 2, so the pick of 0 or 1 gives field 0 or field 2.
    _winningField = fields[static_cast<std::size_t>(PickField(static_cast<int>(fields.size())))];
    // Has to come before the move below, which takes the values out of data.
    wheel->Setup(_winningField, data.WheelValues);
    _wheelData = std::move(data);
    if (winPopup) {
        winPopup->SetActive(false);
    }
    // The scene may have started before its set-up; Start covers the other order.
    StartRoutine(Intro());
}

void RudevavWheelScene::Start() {
    SceneController::Start();
    // Intro leaves Waiting in its first step, so this starts nothing if the routine from
    // Initialize has already run.
    if (_wheelData && _state == State::Waiting) {
        StartRoutine(Intro());
    }
}

platform::engine::Routine RudevavWheelScene::Intro() {
    // Reads _wheelData without a check further down; both callers start the routine only once it
    // is set.
    _state = State::Intro;
    PlayTrack("Intro");
    co_await WaitForSeconds{IntroWait};
    for (int i = 0; i < IntroKlings; ++i) {
        PlayTrack("Kling");
        if (wheel) {
            wheel->HighlightRudevavField();
        }
        co_await WaitForSeconds{KlingGap};
    }
    PlayTrack("Rudevav Fill");
    if (rudevavAmountFrame) {
        foundation::ImgFX::Shine(*rudevavAmountFrame, 7, 1.1F, 0, platform::tween::Ease::OutQuad, 1,
                                 platform::tween::LoopType::Restart);
    }
    const platform::engine::Ref<foundation::SkinableText> teaser(rudevavAmountTeaser);
    // The handle is kept so that OnDestroy can stop the count, and the Ref lets a late step skip a
    // label that no longer exists.
    _teaserCount = foundation::GelvUtils::NumberStreamEffect(
        0, _wheelData->RudevavAmount, TeaserCountSeconds, [teaser](std::int64_t value) {
            if (auto* text = teaser.Get()) {
                text->SetText(ChipText(value));
            }
        });
    co_await WaitForSeconds{FillWait};
    _state = State::Spinning;
    if (wheel) {
        wheel->Spin();
    }
}

void RudevavWheelScene::ShowReward() {
    // A second completion event finds RewardShown or a later state and returns, so the fanfare and
    // the count run once.
    if (!_wheelData || _state == State::RewardShown || _state == State::Collecting ||
        _state == State::Closed) {
        return;
    }
    _state = State::RewardShown;
    StartRoutine(Reward());
}

platform::engine::Routine RudevavWheelScene::Reward() {
    PlayTrack("Big Win");
    co_await WaitForSeconds{RewardDelay};
    PlayTrack("Chips Fall");
    if (winPopup) {
        // Shown only after the delay, which is also when the collect button can first be reached.
        winPopup->SetActive(true);
    }
    const platform::engine::Ref<foundation::SkinableText> label(winAmount);
    _winCount = foundation::GelvUtils::NumberStreamEffect(0, _wheelData->Amount, WinCountSeconds,
                                                          [label](std::int64_t value) {
                                                              if (auto* text = label.Get()) {
                                                                  text->SetText(ChipText(value));
                                                              }
                                                          });
}

void RudevavWheelScene::CollectWin() {
    if (!_wheelData || _state == State::Collecting || _state == State::Closed) {
        return;
    }
    auto game = core::l10n::CoreExtensionMethods::ToGame(_wheelData->GameSlug);
    // Leaves the state and the button as they were, so the player can press again.
    if (!game || !game->IsValid()) {
        Log::Error("Rudevav Wheel couldn't be collected! " + _wheelData->GameSlug +
                       " is not in the catalogue",
                   LogChannelName);
        return;
    }
    const State before = _state;
    // Set before the request is sent, so a second click returns at the top and no second collect
    // goes out.
    _state = State::Collecting;
    if (collectButton) {
        collectButton->SetInteractable(false);
    }
    const platform::engine::Ref<RudevavWheelScene> self(this);
    auto request = std::make_shared<CollectRequest>(game->Id());
    request->ForceRequest(
        [self](const std::shared_ptr<core::network::EmptyResponse>&) {
            if (auto* scene = self.Get()) {
                scene->OnCollected(true, {});
            }
        },
        [self, before](const core::network::RequestError& error) {
            if (auto* scene = self.Get()) {
                // Goes back to the state before the click, usually RewardShown. If it stayed
                // Collecting, the button enabled again by OnCollected would have no effect.
                scene->_state = before;
                scene->OnCollected(false, error.Message);
            }
        });
}

void RudevavWheelScene::OnCollected(bool success, const std::string& error) {
    if (!success) {
        Log::Error("Rudevav Wheel couldn't be collected! " + error, LogChannelName);
        if (collectButton) {
            collectButton->SetInteractable(true);
        }
        return;
    }
    Log::Print("Rudevav wheel collected: " + std::to_string(_wheelData->Amount), LogChannelName);
    // The collect is recorded and the session reload asked for before Close, while the scene and
    // its data are still in use.
    if (auto* feature = Feature::Instance()) {
        feature->RecordCollect(*_wheelData);
    }
    if (const auto& reload = Feature::GetServices().reloadSession) {
        reload(false);
    }
    Close();
}

void RudevavWheelScene::PlayTrack(std::string_view track) {
    // A missing jukebox or track just means no sound. Exceptions are caught below because one
    // leaving this method would end Intro before the spin or Reward before the popup.
    if (!jukebox || !jukebox->GetTrack(track)) {
        return;
    }
    try {
        jukebox->PlayTrack(track);
    } catch (const std::exception& e) {
        Log::Warning("Rudevav wheel track " + std::string(track) + ": " + e.what(), LogChannelName);
    }
}

void RudevavWheelScene::Close() {
    // Set first, so that a spin event or click arriving while the scene closes is ignored by
    // ShowReward and CollectWin.
    _state = State::Closed;
    CloseScene();
}

void RudevavWheelScene::OnDestroy() {
    // Either count may never have started or may be over, hence the test before each Kill.
    if (_teaserCount.IsActive()) {
        _teaserCount.Kill();
    }
    if (_winCount.IsActive()) {
        _winCount.Kill();
    }
    SceneController::OnDestroy();
}

}  // namespace features::lobby::RudevavWheel
