/*
 * Runs a small slot game on top of three server requests: init fills the reel with random reward
 * options, draw yields a prize, and collect confirms it and starts the next round. DrawAsync must
 * set _prize before it starts SpinRoutine, which reads it without a check. The coroutines hold a
 * Ref to the scene and test it after a wait, because the popup can close meanwhile. _spinning and
 * the disabled spin button together keep a second spin from starting.
 */
#include "features/collection/symbols/QuickWinScene.h"

#include <memory>
#include <random>

#include "core/l10n/LocalizationManager.h"
#include "features/collection/symbols/CurrentScene.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "ui/DefaultButton.h"

namespace features::collection::Symbols {

namespace {

using platform::engine::Ref;

// Returns a copy of the first match in list order, so the result does not depend on the list
// staying alive.
std::optional<QuickWin> FirstCollectable(const std::vector<QuickWin>& wins) {
    for (const auto& win : wins) {
        if (win.Status == QuickWin::QWStatus::Collectable) {
            return win;
        }
    }
    return std::nullopt;
}

// Thousands apart by blanks, as the player lines write amounts.
std::string Grouped(std::int64_t n) {
    // The sign is taken off first, so the grouping counts digits only: -1234567 becomes "-1 234
    // 567".
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    // Works from the right, so earlier inserts do not shift later positions. "1234567" gets a
    // blank at 4, then at 1, and the loop ends at -2; the index is signed for that. Three digits
    // start at 0 and stay as they are.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), " ");
    }
    return negative ? "-" + digits : digits;
}

constexpr std::size_t ShownRewards = 5;

// Falls back to the slug itself when no localization manager runs.
std::string Translated(const std::string& slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug) : slug;
}

}  // namespace

QuickWinScene* QuickWinScene::Current() {
    return CurrentScene<QuickWinScene>().Get();
}

std::string QuickWinScene::RewardText(const core::data::SerializedReward& reward) {
    std::int64_t amount = 0;
    // stoll throws when the text does not start with a number or the number is too large; the
    // amount is then shown as it came, without grouping.
    try {
        amount = std::stoll(reward.Amount);
    } catch (const std::exception&) {
        return reward.Amount + " " + reward.Type;
    }
    return Grouped(amount) + " " + reward.Type;
}

void QuickWinScene::Initialize(const core::scenes::SceneParameter&) {
    // Makes this popup the one Current returns, which is how QuickWinLine finds it.
    CurrentScene<QuickWinScene>() = Ref<QuickWinScene>(this);
    if (auto* button = spinButton.Get()) {
        const Ref<QuickWinScene> self(this);
        button->Clicked.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->Draw();
            }
        });
    }
    if (auto* feature = Feature::Instance()) {
        const Ref<QuickWinScene> self(this);
        _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
            if (auto* scene = self.Get()) {
                scene->ShowSpinsLeft(updated);
            }
        });
        ShowSpinsLeft(*feature);
    }
    const Ref<QuickWinScene> self(this);
    // The reference is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while captures live in the lambda object, which is gone once this statement ends and
    // before the delay is over.
    [](Ref<QuickWinScene> scene) -> platform::engine::Task<void> {
        co_await platform::engine::Delay(1.0);
        if (scene) {
            scene->InitSlot();
        }
    }(self)
                                        .Forget(LogChannelName);
}

void QuickWinScene::ShowSpinsLeft(const Feature& feature) {
    if (auto* text = spinsLeft.Get()) {
        text->SetText(std::to_string(feature.QuickWinAmount()) + "x");
    }
}

void QuickWinScene::SetButtonDisabled(bool disabled) {
    if (auto* button = spinButton.Get()) {
        button->SetDisabled(disabled);
    }
}

void QuickWinScene::ShowReel() {
    if (auto* text = reel.Get()) {
        // The reel window shows its last rewards, the won one at the bottom.
        std::string shown;
        // With 21 rewards this starts at 16 and shows 16 to 20; with five or fewer it starts at 0.
        const std::size_t from = _reel.size() > ShownRewards ? _reel.size() - ShownRewards : 0;
        for (std::size_t i = from; i < _reel.size(); ++i) {
            shown += (shown.empty() ? "" : "\n") + RewardText(_reel[i]);
        }
        text->SetText(shown);
    }
}

void QuickWinScene::InitSlot() {
    InitAsync().Forget(LogChannelName);
}

platform::engine::Task<void> QuickWinScene::InitAsync() {
    const Ref<QuickWinScene> self(this);
    const auto answer = co_await std::make_shared<QuickWinInitRequest>()->RequestAsync();
    if (!self) {
        co_return;
    }
    // Cleared before the answer is checked, so a failed init also removes the last round's rewards
    // and prize.
    self->_reel.clear();
    self->_prize.reset();
    if (!answer || answer->Data->RewardOptions.empty()) {
        foundation::Log::Warning("Symbols quick win: no reward options, the reel stays empty",
                                 LogChannelName);
        self->ShowReel();
        co_return;
    }
    const auto& options = answer->Data->RewardOptions;
    // Each pick is independent, so one option can appear several times on the reel.
    for (int i = 0; i < self->symbolCount; ++i) {
        self->_reel.push_back(options[static_cast<std::size_t>(
            platform::engine::Random::Range(0, static_cast<int>(options.size())))]);
    }
    self->ShowReel();
}

void QuickWinScene::Draw() {
    if (_spinning) {
        return;
    }
    // Disabled here because _spinning turns true only when SpinRoutine starts, which can be after
    // a whole request.
    SetButtonDisabled(true);
    DrawAsync().Forget(LogChannelName);
}

platform::engine::Task<void> QuickWinScene::DrawAsync() {
    const Ref<QuickWinScene> self(this);
    auto* feature = Feature::Instance();
    if (!feature) {
        co_return;
    }
    // A win that was drawn but not yet collected comes first, ahead of the spin count, so it can
    // still be played with 0 spins left.
    if (feature->QuickWins()) {
        if (const auto pending = FirstCollectable(*feature->QuickWins())) {
            _prize = pending->SerializedReward();
            StartRoutine(SpinRoutine());
            co_return;
        }
    }
    if (feature->QuickWinAmount() < 1) {
        feature->ShowErrorPopup(Feature::ErrorType::Locked,
                                Translated("symbols.info_quickwin_no_spins_title"),
                                Translated("symbols.info_quickwin_no_spins_desc"));
        co_return;
    }
    const auto answer = co_await std::make_shared<QuickWinDrawRequest>()->RequestAsync();
    if (!self) {
        co_return;
    }
    const auto won = answer ? FirstCollectable(answer->Data->QuickWins.Wins) : std::nullopt;
    if (!won) {
        foundation::Log::Warning("Symbols quick win: the draw brought no collectable quick win",
                                 LogChannelName);
        // No SpinRoutine follows on this path, so the button has to be enabled here.
        self->SetButtonDisabled(false);
        co_return;
    }
    self->_prize = won->SerializedReward();
    self->StartRoutine(self->SpinRoutine());
}

platform::engine::Routine QuickWinScene::SpinRoutine() {
    _spinning = true;
    // The prize goes to the end, so it is the bottom line of the window; a reel of 20 grows to 21.
    _reel.push_back(*_prize);
    ShowReel();
    co_await platform::engine::WaitForSeconds{2.0};
    co_await platform::engine::WaitForSeconds{static_cast<double>(spinTime)};
    // Fetched after the waits, since the feature may be gone by then; the text then says 0x left.
    const auto* feature = Feature::Instance();
    _wonText = "Quick win: won " + RewardText(*_prize) + " | " +
               std::to_string(feature ? feature->QuickWinAmount() : 0) + "x left";
    // With spinTime 6 the collect button appears after 8 seconds, and the spin button is enabled
    // half a second later.
    if (auto* button = collectButton.Get()) {
        button->SetActive(true);
    }
    co_await platform::engine::WaitForSeconds{0.5};
    _spinning = false;
    SetButtonDisabled(false);
}

void QuickWinScene::Collect() {
    CollectAsync().Forget(LogChannelName);
}

platform::engine::Task<void> QuickWinScene::CollectAsync() {
    const Ref<QuickWinScene> self(this);
    const auto answer = co_await std::make_shared<QuickWinCollectRequest>()->RequestAsync();
    // After a failed request the collect button stays active, so the player can try again.
    if (!self || !answer) {
        co_return;
    }
    if (auto* button = self->collectButton.Get()) {
        button->SetActive(false);
    }
    self->InitSlot();
}

void QuickWinScene::OnDestroy() {
    _updated.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::collection::Symbols
