#pragma once
// FishNChips::DataController: the held game state of the fishing event (namespace
// features::minigames::FishNChips), one per event object, and the five calls that change it.
//
//   co_await event.Controller().GetGameData();          // the view, the rod shop, collect
//   event.Controller().RunGame();                        // cast
//   event.Controller().UpgradeRod("fish", 50);
//
// State: GameData() is none until the first full answer. Full answers (get, run, upgrade)
// replace it with the fish list expanded; a collect answer replaces it as sent; a reel-in
// answer is only published. A socket state merges (UpdateGameData): the view's status
// reactions run first against the unmerged state, then each present member replaces the held
// one; "rodId", "rods" and "fishAround" never change through a push. A fish list that the
// expansion refuses keeps the held fish.
//
// Rules: main thread only. A failed or duplicate call changes nothing and publishes nothing.
// Answers after the event is gone do nothing.

#include <optional>
#include <string>

#include "features/minigames/fishnchips/FishNChipsData.h"
#include "platform/engine/Task.h"

namespace features::minigames::FishNChips {

class Event;

class DataController {
public:
    explicit DataController(Event& owner) : _owner(owner) {}

    const std::optional<FishNChips::GameData>& GameData() const { return _gameData; }

    platform::engine::Task<void> GetGameData();
    // The "data" of a fresh get as sent, not stored; none when the call failed.
    platform::engine::Task<std::optional<FishNChips::GameData>> GetGameDataExtra();
    void RunGame();
    void ReelIn();
    void Collect();
    void UpgradeRod(const std::string& upgradeType, int upgradeCostAmount);
    void UpdateGameData(const FishNChips::GameData& data);

    // A full answer: the state with its fish list expanded (a refused list keeps the held fish).
    void StoreExpanded(FishNChips::GameData data);
    // The collect answer: the state as sent.
    void StoreAsSent(FishNChips::GameData data) { _gameData = std::move(data); }
    // The held fish list emptied (the net took the catch); nothing without a state.
    void ClearHeldFish();

private:
    // The expansion of list, or the held list when it is refused; warnings logged.
    std::optional<std::vector<Fish>> Expanded(const std::optional<std::vector<Fish>>& list) const;

    Event& _owner;
    std::optional<FishNChips::GameData> _gameData;
};

}  // namespace features::minigames::FishNChips
