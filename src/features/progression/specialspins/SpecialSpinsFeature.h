#pragma once
// SpecialSpins::Feature: the player's open free spins and special spins per game (namespace
// features::progression::SpecialSpins), so that the lobby tiles of those games show a badge.
//
//   if (auto* spins = SpecialSpins::Feature::Instance(); spins && spins->GameHasSpecialSpins(game))
//   spins->FreeSpins(game);   // 5
//
// State: two counts per game slug, replaced by every "freespins/get" answer (at start and
// after each "suite_user_freespins-reload" push) and raised by each
// "suite_user_freespins-booked" push; nothing in the client lowers them and nothing is stored.
// A grant whose game is missing logs an error and the others still count; a grant of another
// variant is skipped. A grant that opens a game's first entry reloads the lobby's clusters
// once per list, so that the tile gets its overlay. Every change publishes Updated.
//
// Rewards: a "freespins" reward reads its data "targetValue=<slug>|variant=<kind>|betAmount=<n>"
// into SubType, Theme and Extra, and takes the key of its kind ("special-spins" for special
// spins).
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/progression/specialspins/SpecialSpinsData.h"
#include "platform/engine/Task.h"

namespace core::data::Data {
class Game;
}
namespace foundation::json {
class Value;
}

namespace features::progression::SpecialSpins {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view BookedKey = "suite_user_freespins-booked";
    static constexpr std::string_view ReloadKey = "suite_user_freespins-reload";
    static constexpr std::string_view RewardExtensionAddress =
        "rewards/Freespins Reward Icon Extension";

    // What the feature reaches of the app; an empty member reads as its comment says.
    struct Services {
        // ContentControlManager::ReloadClustersAsync, not awaited. Empty: the running data
        // manager's clusters (nothing without one).
        std::function<void()> reloadClusters;
    };
    static void SetServices(Services services);

    // The game has open free spins or open special spins.
    bool GameHasSpecialSpins(const core::data::Data::Game& game) const;
    // The open spins of each kind for the game; 0 without an entry.
    std::int32_t FreeSpins(const core::data::Data::Game& game) const;
    std::int32_t SpecialSpinsOf(const core::data::Data::Game& game) const;
    // By game slug.
    const std::map<std::string, std::int32_t>& OpenFreeSpins() const { return _openFreeSpins; }
    const std::map<std::string, std::int32_t>& OpenSpecialSpins() const {
        return _openSpecialSpins;
    }
    // "freespins/get" has answered once.
    bool HasLoaded() const { return _loaded; }

    // Empties both counts, then adds the grants (none: just the refresh).
    void SetOpenSpins(const std::optional<std::vector<OpenSpin>>& spins);
    void AddGamesToList(const std::vector<OpenSpin>& spins);
    // Sends "freespins/get"; its answer replaces the counts.
    void RequestOpenSpins();
    // A "suite_user_freespins-booked" message; one without "payload" is ignored.
    void OnBooked(const foundation::json::Value& message);

    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;
    std::string GetRewardExtension(const std::string& rewardKey) const override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    bool _loaded = false;
    std::map<std::string, std::int32_t> _openFreeSpins;
    std::map<std::string, std::int32_t> _openSpecialSpins;
};

}  // namespace features::progression::SpecialSpins
