/*
 * Runs the collect popup from the count of the catch to its closing. Initialize copies rewards and
 * fish from the event's controller and delays ShowCatch, which groups the fish by species and
 * fills the displays. ShowRewards turns the displays that received an amount, Collect sends the
 * request once, and CloseLayer hands over the hiding of the net and closes the scene. Delayed
 * steps hold Refs, so they do nothing once their object is gone.
 */
#include "features/minigames/fishnchips/CollectController.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/FishNChipsLogChannel.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::minigames::FishNChips {

namespace {

using platform::engine::Ref;

void SetShown(const Ref<platform::engine::Object>& object, bool shown) {
    if (auto* target = object.Get()) {
        target->SetActive(shown);
    }
}

void Write(const Ref<platform::ui::Text>& label, const std::string& text) {
    if (auto* target = label.Get()) {
        target->SetText(text);
    }
}

}  // namespace

void MainRewardDisplay::Awake() {
    Write(amountText, "0x");
    SetShown(fishView, true);
    SetShown(rewardView, false);
}

// Schedules n separate steps: n = 3 fires at 0.3, 0.5 and 0.7 s. Each adds one to _shown, so a
// first call ends at "3x".
void MainRewardDisplay::SetAmount(int n) {
    if (n < 1) {
        return;
    }
    // Set at once, not after the count, so ShowRewards can turn the display while the pulses still
    // run.
    _hasReward = true;
    const Ref<MainRewardDisplay> self(this);
    for (int k = 1; k <= n; ++k) {
        foundation::ExtensionMethods::DelayAction(
            *this,
            [self] {
                if (auto* display = self.Get()) {
                    ++display->_shown;
                    Write(display->amountText, std::to_string(display->_shown) + "x");
                }
            },
            PulseSeconds * k + 0.1);
    }
}

void MainRewardDisplay::SetRewardView(std::int64_t amount, const std::string& type) {
    Write(rewardAmountText, core::l10n::CoreExtensionMethods::ToChipString(amount));
    Write(rewardTypeText, type);
}

void MainRewardDisplay::TurnOver() {
    _turned = true;
    SetShown(fishView, false);
    SetShown(rewardView, true);
}

// A missing number becomes blank text: total 12 and round 3 read "12(3)" between the colour tags,
// no data reads "()".
std::string CollectController::FishTotalText(std::optional<int> total, std::optional<int> round) {
    const auto text = [](std::optional<int> n) { return n ? std::to_string(*n) : std::string(); };
    return "<color=#ffffff>" + text(total) + "(<color=#42bd2a>" + text(round) + "<color=#ffffff>)";
}

void CollectController::Initialize(const core::scenes::SceneParameter&) {
    SetShown(collectButton, false);
    const auto* event = Event::Instance();
    // With no event the optional is empty; the conditional makes a temporary, which the const
    // reference keeps alive to the end of the method.
    const auto& data = event ? event->Controller().GameData() : std::nullopt;
    if (data) {
        _rewardList = data->Rewards.value_or(std::vector<Reward>{});
        _fishList = data->Fish.value_or(std::vector<Fish>{});
        Write(fishTotalText, FishTotalText(data->FishTotal, data->FishRoundTotal));
    } else {
        Write(fishTotalText, FishTotalText(std::nullopt, std::nullopt));
    }
    const Ref<CollectController> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* popup = self.Get()) {
                popup->ShowCatch();
            }
        },
        CountDelaySeconds);
}

void CollectController::ShowCatch() {
    std::array<int, SpeciesCount> counts{};
    for (const auto& fish : _fishList) {
        if (IsSpecies(fish.ID)) {
            ++counts[static_cast<std::size_t>(fish.ID)];
        }
    }
    int skipped = 0;
    std::array<const Reward*, SpeciesCount> rewards{};
    for (const auto& fish : _fishList) {
        // The sign is checked before the cast, since a negative id would turn into a huge unsigned
        // index; with two rewards just the ids 0 and 1 pass.
        if (!IsSpecies(fish.ID) || fish.RewardId < 0 ||
            static_cast<std::size_t>(fish.RewardId) >= _rewardList.size()) {
            ++skipped;
            continue;
        }
        // Fish of one species share a display, so the last of them in the list decides its reward.
        // The pointer is valid while _rewardList stays unchanged.
        rewards[static_cast<std::size_t>(fish.ID)] =
            &_rewardList[static_cast<std::size_t>(fish.RewardId)];
    }
    if (skipped > 0) {
        foundation::Log::Warning(
            "Collect: " + std::to_string(skipped) + " fish without a species or reward skipped",
            LogChannelName);
    }
    for (int species = 0; species < SpeciesCount; ++species) {
        const auto* reward = rewards[static_cast<std::size_t>(species)];
        auto* display = displayList[static_cast<std::size_t>(species)].Get();
        // A species passed over here keeps HasReward false, so ShowRewards leaves its display on
        // the fish face.
        if (!reward || !display) {
            continue;
        }
        display->SetAmount(counts[static_cast<std::size_t>(species)]);
        display->SetRewardView(reward->Amount, reward->Type);
    }
}

void CollectController::ShowRewards() {
    SetShown(changeButton, false);
    SetShown(collectButton, true);
    auto* view = GameManager::Instance();
    for (const auto& entry : displayList) {
        if (auto* display = entry.Get(); display && display->HasReward()) {
            if (view) {
                view->Play("Swap");
            }
            display->TurnOver();
        }
    }
}

void CollectController::Collect() {
    if (_collected) {
        return;
    }
    // Set before sending, so a second tap cannot send another collect; the plays below do not wait
    // for the answer.
    _collected = true;
    SetShown(collectButton, false);
    if (auto* event = Event::Instance()) {
        event->Controller().Collect();
    }
    if (auto* view = GameManager::Instance()) {
        view->Play("FishermanWin");
        view->Play("RewardCollected");
    }
}

void CollectController::CloseLayer() {
    if (_closing) {
        return;
    }
    _closing = true;
    // Captures nothing of the popup, so it stays valid if it is run after the scene has closed.
    auto hideNet = [] {
        if (auto* view = GameManager::Instance()) {
            view->HideNet();
        }
    };
    if (auto* event = Event::Instance()) {
        event->CheckNewRodScene(std::move(hideNet));
    } else {
        hideNet();
    }
    CloseScene();
}

}  // namespace features::minigames::FishNChips
