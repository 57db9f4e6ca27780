/*
 * Holds the game's data, sends the requests and takes in their answers. The get, run and upgrade
 * answers go through StoreExpanded, which replaces everything held, while UpdateGameData merges a
 * partial push field by field after the view has reacted. Both pass fish lists through Expanded.
 * Answers arrive later, so the callbacks keep a Ref to the owning event and reach the controller
 * through it instead of through this.
 */
#include "features/minigames/fishnchips/DataController.h"

#include <memory>
#include <utility>

#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/FishNChipsLogChannel.h"
#include "features/minigames/fishnchips/FishNChipsRequests.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"

namespace features::minigames::FishNChips {

namespace {

using foundation::Log;

// The status reactions of the view, before the push merges.
void React(GameManager& view, const GameData& data, const std::optional<GameData>& held) {
    const std::string status = data.Status.value_or("");
    if (status == "closed") {
        view.OnClosed();
    } else if (status == "pending") {
        view.OnPending();
    } else if (status == "collectable") {
        view.OnCollectable();
    } else if (status == "running") {
        // Gets the reel-in flag from before this push: held true and a pushed false still pass
        // true.
        view.OnRunning(held ? held->IsReelIn : std::nullopt);
    }
    // Independent of the status, so one push can cause a status reaction and then the reel-in.
    if (data.IsReelIn.value_or(false)) {
        view.OnReelIn();
    }
}

}  // namespace

std::optional<std::vector<Fish>> DataController::Expanded(
    const std::optional<std::vector<Fish>>& list) const {
    auto expanded = ConvertFishList(list);
    for (const auto& warning : expanded.warnings) {
        Log::Warning(warning, LogChannelName);
    }
    // A refused list keeps the fish held now instead of dropping them; its warnings are logged all
    // the same.
    if (expanded.refused) {
        return _gameData ? _gameData->Fish : std::nullopt;
    }
    return std::move(expanded.list);
}

void DataController::StoreExpanded(FishNChips::GameData data) {
    // Must precede the assignment: a refused list falls back on the fish still in _gameData.
    data.Fish = Expanded(data.Fish);
    _gameData = std::move(data);
}

void DataController::ClearHeldFish() {
    if (_gameData) {
        // An empty list, not nullopt: a later refused list then falls back on no fish rather than
        // on the old catch.
        _gameData->Fish = std::vector<Fish>{};
    }
}

platform::engine::Task<void> DataController::GetGameData() {
    const platform::engine::Ref<Event> owner(&_owner);
    const auto response = co_await std::make_shared<GameGetRequest>()->RequestAsync();
    // Resolved only after the wait, since the event may be gone by then; a failed answer keeps the
    // held data.
    auto* event = owner.Get();
    if (!event || !response || !response->Data) {
        co_return;
    }
    event->Controller().StoreExpanded(*response->Data);
}

// Hands the answer to the caller as received, neither expanded nor stored, so the held data stays
// untouched.
platform::engine::Task<std::optional<GameData>> DataController::GetGameDataExtra() {
    const auto response = co_await std::make_shared<GameGetRequest>()->RequestAsync();
    if (!response || !response->Data) {
        co_return std::nullopt;
    }
    co_return *response->Data;
}

void DataController::RunGame() {
    const platform::engine::Ref<Event> owner(&_owner);
    std::make_shared<GameRunRequest>()->Request([owner](const auto& response) {
        if (auto* event = owner.Get(); event && response && response->Data) {
            event->Controller().StoreExpanded(*response->Data);
        }
    });
}

void DataController::ReelIn() {
    const platform::engine::Ref<Event> owner(&_owner);
    std::make_shared<GameReelInRequest>()->Request([owner](const auto& response) {
        if (auto* event = owner.Get(); event && response && response->Data) {
            event->SendUpdateEvent(*response->Data);
        }
    });
}

void DataController::Collect() {
    const platform::engine::Ref<Event> owner(&_owner);
    std::make_shared<GameCollectRequest>()->Request([owner](const auto& response) {
        if (auto* event = owner.Get(); event && response && response->Data) {
            // Stored first, so the held data is set before the update event goes out.
            event->Controller().StoreAsSent(*response->Data);
            event->SendUpdateEvent(*response->Data);
        }
    });
}

void DataController::UpgradeRod(const std::string& upgradeType, int upgradeCostAmount) {
    Log::Print("UpgradeRod " + upgradeType + " " + std::to_string(upgradeCostAmount),
               LogChannelName);
    const platform::engine::Ref<Event> owner(&_owner);
    std::make_shared<GameRodUpgradeRequest>(upgradeType, upgradeCostAmount)
        ->Request([owner](const auto& response) {
            if (auto* event = owner.Get(); event && response && response->Data) {
                auto& controller = event->Controller();
                controller.StoreExpanded(*response->Data);
                // Sends the held data, whose fish are expanded, and not the raw answer.
                event->SendUpdateEvent(*controller.GameData());
            }
        });
}

void DataController::UpdateGameData(const FishNChips::GameData& data) {
    if (auto* view = GameManager::Instance()) {
        React(*view, data, _gameData);
    }
    if (!_gameData) {
        _gameData.emplace();
    }
    auto& held = *_gameData;
    // An absent field means unchanged: a push with just a Status keeps the held Spins, Fish and
    // Rewards.
    if (data.Status) {
        held.Status = data.Status;
    }
    if (data.DirectionChanged) {
        held.DirectionChanged = data.DirectionChanged;
    }
    if (data.Spins) {
        held.Spins = data.Spins;
    }
    if (data.IsReelIn) {
        held.IsReelIn = data.IsReelIn;
    }
    if (data.Fish) {
        // A refused list assigns the held fish back, so they stay as they were.
        held.Fish = Expanded(data.Fish);
    }
    if (data.Progress) {
        held.Progress = data.Progress;
    }
    if (data.Rewards) {
        held.Rewards = data.Rewards;
    }
    if (data.FishTotal) {
        held.FishTotal = data.FishTotal;
    }
    if (data.FishRoundTotal) {
        held.FishRoundTotal = data.FishRoundTotal;
    }
}

}  // namespace features::minigames::FishNChips
