/*
 * Loads the state of a draw, shows the view that fits its status, and plays the remaining spins
 * one after another. The spin button and the message from the warning popup both lead to the same
 * coroutine, guarded by _drawing so that only one runs. Each pass requests an answer, stores it in
 * _rudevavState, turns the wheel and waits on _spinSignal before updating the balls, labels and
 * prize bar. A collectable answer leads to the summary, whose texts and payout request come from
 * that stored state.
 */
#include "features/leagues/myrudevav/WheelScene.h"

#include <algorithm>
#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/leagues/myrudevav/BallSlot.h"
#include "features/leagues/myrudevav/MyRudevavDrawRequests.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevav/MyRudevavLogChannel.h"
#include "features/leagues/myrudevav/Wheel.h"
#include "features/leagues/myrudevav/WinBar.h"
#include "foundation/Log.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Jukebox.h"

namespace features::leagues::MyRudevav {

namespace {

using foundation::Log;
using Balls = std::vector<platform::engine::Ref<BallSlot>>;
constexpr std::string_view LogTag = LogChannelName;

bool Holds(const std::vector<std::int32_t>& numbers, std::int32_t number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Returns a copy, and an empty list when there is no feature or it has no numbers yet, so callers
// need no null checks.
std::vector<std::int32_t> Collected() {
    const auto* feature = Feature::Instance();
    return feature && feature->NumbersCollected() ? *feature->NumbersCollected()
                                                  : std::vector<std::int32_t>();
}

// Numbers beyond the slots set in the scene are dropped: with six slots, index 6 shows nothing.
void ShowBall(const Balls& row, std::size_t index, BallSlot::BallTypeEnum type,
              std::int32_t number) {
    if (index >= row.size()) {
        return;
    }
    if (auto* ball = row[index].Get()) {
        ball->SetBallType(type);
        ball->SetNumber(number);
    }
}

void SetText(const platform::engine::Ref<platform::ui::Text>& label, std::string text) {
    if (auto* l = label.Get()) {
        l->SetText(std::move(text));
    }
}

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}

}  // namespace

// Both views stay hidden until the init answer decides which one to show. The callbacks hold a Ref
// instead of this, because the answer can arrive after the scene has gone.
void WheelScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    SetActive(mainPanel, false);
    SetActive(summaryView, false);
    if (auto* w = wheel.Get()) {
        const platform::engine::Ref<WheelScene> self(this);
        _spinPressed = w->onSpinPressed.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->StartRudevav();
            }
        });
    }
    const platform::engine::Ref<WheelScene> self(this);
    std::make_shared<InitRequest>()->Request(
        [self](const std::shared_ptr<InitResponse>& answer) {
            auto* scene = self.Get();
            if (!scene) {
                return;
            }
            if (!answer || !answer->Data) {
                scene->CloseScene();
                return;
            }
            // Stored only after the Data check, since SetupScene and the summary dereference it
            // without checking.
            scene->_rudevavState = answer;
            scene->SetupScene();
        },
        [self](const core::network::RequestError&) {
            if (auto* scene = self.Get()) {
                scene->CloseScene();
            }
        });
}

// Completing the signal wakes a draw that is waiting for the wheel; otherwise its coroutine would
// stay suspended on a spin end that may not come. TrySetResult is used because the wheel may have
// completed the signal already.
void WheelScene::OnDestroy() {
    _spinPressed.Reset();
    if (_spinSignal) {
        _spinSignal->TrySetResult();
    }
    SceneController::OnDestroy();
}

// A track missing from the jukebox is skipped silently, so a scene can leave sounds out.
void WheelScene::PlayTrack(const char* name) {
    if (auto* box = jukebox.Get(); box && box->GetTrack(name)) {
        box->PlayTrack(name);
    }
}

void WheelScene::SetDrawLine(std::string line) {
    _drawLine = std::move(line);
    ++_drawLineCount;
}

void WheelScene::SetupScene() {
    const auto& data = *_rudevavState->Data;
    SetText(spinsLeftLabel, std::to_string(data.DrawSpins));
    if (auto* bar = winBar.Get()) {
        bar->SetupBar(data.DrawPrizes);
    }
    // The player's balls must be filled before the switch, because DetectMatches in the Closed
    // case reads the numbers from these balls and not from the feature.
    const auto collected = Collected();
    for (std::size_t i = 0; i < collected.size(); ++i) {
        ShowBall(playerBalls, i, BallSlot::BallTypeEnum::Regular, collected[i]);
    }
    switch (StatusOf(data.Status)) {
        case RudevavStatus::Collectable:
            ShowRudevavSummary();
            break;
        case RudevavStatus::Closed:
            PlayTrack("Intro");
            SetActive(mainPanel, true);
            ShowSpunNumbers(data.DrawNumbers);
            DetectMatches(data.DrawNumbers);
            break;
        case RudevavStatus::Open:
            PlayTrack("Intro");
            SetActive(mainPanel, true);
            SetActive(notification, collected.size() < 6);
            break;
    }
}

// A closed rudevav is already being drawn, so it resumes without the warning even with fewer than
// six numbers. Otherwise six or more start at once, and fewer only open the popup, which answers
// through HandleMessage.
void WheelScene::StartRudevav() {
    if (_drawing) {
        return;
    }
    const auto* feature = Feature::Instance();
    const bool resumed = feature && feature->Status() == RudevavStatus::Closed;
    if (resumed || Collected().size() > 5) {
        RudevavDrawingLoopAsync().Forget(LogTag);
        return;
    }
    Feature::ShowPopup(std::string(Feature::WarningAddress));
}

// A missing "spin" value or false starts nothing. The _drawing check keeps a late or repeated
// message from starting a second loop beside the first.
void WheelScene::HandleMessage(const core::scenes::SceneParameter& parameter) {
    bool spin = false;
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, "spin", spin) && spin && !_drawing) {
        RudevavDrawingLoopAsync().Forget(LogTag);
    }
}

// Every co_await can outlast the scene, so self is checked after each one before a member is
// touched. _drawing is set before the first wait and cleared on each exit where the scene still
// exists.
platform::engine::Task<void> WheelScene::RudevavDrawingLoopAsync() {
    const platform::engine::Ref<WheelScene> self(this);
    _drawing = true;
    if (auto* w = wheel.Get()) {
        w->HideSpinButton();
    }
    // One signal serves the whole draw. The handler below captures the shared pointer, so the
    // signal stays alive even if the scene goes first, and it is subscribed before the first spin
    // so that no end is missed.
    _spinSignal = std::make_shared<platform::engine::TaskCompletionSource<>>();
    platform::engine::Subscription completed;
    if (auto* w = wheel.Get()) {
        completed =
            w->onSpinComplete.SubscribeScoped([signal = _spinSignal] { signal->TrySetResult(); });
    }
    while (true) {
        // The delay and the request both start before either is awaited, so they overlap: an
        // answer after 0.2 seconds still waits until 0.5, one after 0.8 seconds is used at 0.8.
        auto delay = platform::engine::Delay(0.5);
        auto spinning = std::make_shared<SpinRequest>()->RequestAsync();
        co_await std::move(delay);
        auto answer = co_await std::move(spinning);
        if (!self) {
            co_return;
        }
        if (!answer || !answer->Data) {
            _drawing = false;
            co_return;
        }
        // The stored answer is replaced before the status check, so the summary and Collect work
        // with the final result and not with the one from the init request.
        _rudevavState = answer;
        const auto& data = *answer->Data;
        if (StatusOf(data.Status) == RudevavStatus::Collectable) {
            co_await platform::engine::Delay(1.0);
            if (!self) {
                co_return;
            }
            _drawing = false;
            ShowRudevavSummary();
            co_return;
        }
        // A missing number becomes -1, which SpinToNumber refuses, so it takes the same error path
        // as a number outside 0..49.
        const std::int32_t number = data.DrawCurrentNumber.value_or(-1);
        auto* w = wheel.Get();
        if (!w || !w->SpinToNumber(number)) {
            Log::Error("My rudevav spin answered no number in 0..49: draw stopped", LogTag);
            _drawing = false;
            if (w) {
                w->ShowSpinButton();
            }
            co_return;
        }
        PlayTrack("Spin");
        // Results are shown only after the wheel stands, so the balls and the prize bar don't give
        // the number away during the turn.
        co_await _spinSignal->GetTask();
        if (!self) {
            co_return;
        }
        *_spinSignal = platform::engine::TaskCompletionSource<>();
        if (auto* box = jukebox.Get()) {
            box->FadeOut("Spin", 0.2);
        }
        const bool hit = Holds(Collected(), number);
        if (hit) {
            PlayTrack("Hit");
        }
        ShowSpunNumbers(data.DrawNumbers);
        DetectMatches(data.DrawNumbers);
        SetText(spinsLeftLabel, std::to_string(data.DrawSpins));
        if (auto* bar = winBar.Get()) {
            bar->SetSafeField(data.CurrentSafeWinField());
            bar->MoveIndicatorToPosition(data.PossibleWinField());
        }
        // The field index counts from zero, hence the + 1: number 37 held by the player, safe
        // field 1 and six prizes give "37 hit | prize 2 of 6".
        SetDrawLine(std::to_string(number) + (hit ? " hit" : " miss") + " | prize " +
                    std::to_string(data.CurrentSafeWinField() + 1) + " of " +
                    std::to_string(data.DrawPrizes.size()));
    }
}

// Refills the row from the start with the full list of drawn numbers, so the same call serves a
// single spin and a resumed draw.
void WheelScene::ShowSpunNumbers(const std::vector<std::int32_t>& numbers) {
    SetActive(drawnNumbersDisplay, true);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ShowBall(drawnBalls, i, BallSlot::BallTypeEnum::Spun, numbers[i]);
    }
}

// Only ever turns balls to Glow and never back, so calling it again with a longer list is
// harmless. Balls with a negative number are left out.
void WheelScene::DetectMatches(const std::vector<std::int32_t>& numbers) {
    for (const auto& slot : playerBalls) {
        if (auto* ball = slot.Get();
            ball && ball->Number() >= 0 && Holds(numbers, ball->Number())) {
            ball->SetBallType(BallSlot::BallTypeEnum::Glow);
        }
    }
}

// Needs _rudevavState with Data; both callers have checked it. Matches are worked out again from
// the number lists, so the summary also comes out right when it opens directly, without a draw
// before it.
void WheelScene::ShowRudevavSummary() {
    const auto& data = *_rudevavState->Data;
    SetActive(summaryView, true);
    SetActive(mainPanel, false);
    const auto collected = Collected();
    for (std::size_t i = 0; i < data.DrawNumbers.size(); ++i) {
        const auto number = data.DrawNumbers[i];
        ShowBall(
            summaryDrawnBalls, i,
            Holds(collected, number) ? BallSlot::BallTypeEnum::Glow : BallSlot::BallTypeEnum::Spun,
            number);
    }
    for (std::size_t i = 0; i < collected.size(); ++i) {
        ShowBall(summaryPlayerBalls, i,
                 Holds(data.DrawNumbers, collected[i]) ? BallSlot::BallTypeEnum::Glow
                                                       : BallSlot::BallTypeEnum::Regular,
                 collected[i]);
    }
    if (data.HasWon()) {
        SetActive(consolationHeadline, false);
        // The argument of value_or is evaluated even when the text is present, so
        // DrawCurrentPrizeChips must hold a value whenever HasWon() is true.
        const std::string text =
            data.DrawCurrentPrizeChipsText.value_or(std::to_string(*data.DrawCurrentPrizeChips));
        SetText(winAmountLabel, text);
        PlayTrack("Rudevav Win");
        SetDrawLine("won " + text);
    } else {
        SetText(winAmountLabel, data.Solatium.AmountText);
        PlayTrack("Normal Win");
        SetDrawLine("consolation " + data.Solatium.AmountText);
    }
}

// Chooses the request by the stored result, so it must agree with the branch the summary showed.
// The scene closes without waiting for an answer.
void WheelScene::Collect() {
    if (_rudevavState && _rudevavState->Data && _rudevavState->Data->HasWon()) {
        std::make_shared<CollectRequest>()->Request();
    } else {
        std::make_shared<CollectSolatiumRequest>()->Request();
    }
    CloseScene();
}

void WheelScene::ShowInfoPopup() {
    Feature::ShowPopup(std::string(Feature::InfoAddress));
}

}  // namespace features::leagues::MyRudevav
