#pragma once
// The fishing records of the backend (namespace features::minigames::FishNChips): the game
// state that every "fish-n-chips/" answer carries under "data" and the push
// "_user_fish-n-chips" under "payload". Every member may be absent.
//
//   {"data": {"status": "running", "rodId": 2, "progress": 12000, "fishTotal": 40,
//     "fishRoundTotal": 3, "rewards": [{"type": "chips", "amount": 5000}],
//     "fish": [{"ID": 3, "Amount": 2, "RewardId": 0}],
//     "rods": [{"rodId": 1, "priceFish": null, "priceJokers": null,
//               "options": {"fishLimit": 5, "higherReward": 1, "reducedEnemiesSuccess": 1,
//                           "speed": 1, "fishLimitUI": 1}}]}}
//
// Keys match without regard to letter case. The server sends its fish as species entries
// (1-based "ID" with a count in "Amount"); the client holds one entry per fish with the
// 0-based species (ConvertFishList).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::FishNChips {

// The species the graphics, hook offsets and counters know: 0 to 9.
inline constexpr int SpeciesCount = 10;
// No rod holds more than a handful of fish; a longer expanded list is refused.
inline constexpr int MaxHeldFish = 100;

inline bool IsSpecies(int species) {
    return species >= 0 && species < SpeciesCount;
}

struct Reward {
    std::string Type;
    std::int64_t Amount = 0;

    static void Map(foundation::json::Mapper<Reward>& m);
};

struct Options {
    int FishLimit = 0;
    std::optional<int> FishLimitUI;
    int HigherReward = 0;
    int ReducedEnemiesSuccess = 0;
    int Speed = 0;

    static void Map(foundation::json::Mapper<Options>& m);
};

struct Rod {
    int RodId = 0;
    std::optional<int> PriceFish;
    std::optional<int> PriceJokers;
    FishNChips::Options Options;

    static void Map(foundation::json::Mapper<Rod>& m);
};

struct Fish {
    int ID = 0;
    int Amount = 0;
    std::vector<std::int64_t> BetSum;
    int RewardId = 0;

    static void Map(foundation::json::Mapper<Fish>& m);
};

struct PossibleFish {
    int Type = 0;
    int Id = 0;
    int Amount = 0;

    static void Map(foundation::json::Mapper<PossibleFish>& m);
};

struct FishAround {
    int MinDepth = 0;
    int MaxDepth = 0;
    std::vector<FishNChips::PossibleFish> PossibleFish;

    static void Map(foundation::json::Mapper<FishAround>& m);
};

struct GameData {
    std::optional<std::string> Status;
    int RodId = 0;
    std::optional<std::vector<Reward>> Rewards;
    std::optional<bool> IsReelIn;
    std::optional<bool> DirectionChanged;
    std::optional<std::vector<Rod>> Rods;
    std::optional<std::vector<FishNChips::FishAround>> FishAround;
    std::optional<std::vector<FishNChips::Fish>> Fish;
    std::optional<int> FishRoundTotal;
    std::optional<int> FishTotal;
    std::optional<int> Progress;
    std::optional<int> Spins;

    // The first rod of that level; null without one.
    const Rod* FindRod(int level) const;
    // The rod of the held level; null when unknown.
    const Rod* CurrentRod() const { return FindRod(RodId); }
    std::size_t RodCount() const { return Rods ? Rods->size() : 0; }

    static void Map(foundation::json::Mapper<GameData>& m);
};

struct GameResponse : core::network::BaseResponse {
    std::optional<GameData> Data;

    static void Map(foundation::json::Mapper<GameResponse>& m);
};

// The held list made of a server list: for the entry at position i, "Amount" entries of
// species ID − 1 with Amount 1 and RewardId i. An entry of a species outside 1..10 or with a
// negative amount adds nothing (one warning for the list). A list that would hold more than
// MaxHeldFish is refused: none, with a warning. A null list stays null.
struct ExpandedFish {
    std::optional<std::vector<Fish>> list;
    bool refused = false;
    std::vector<std::string> warnings;
};
ExpandedFish ConvertFishList(const std::optional<std::vector<Fish>>& server);

// The species of the held fish, in held order (species outside 0..9 left out).
std::vector<int> SpeciesOf(const std::vector<Fish>& fish);

}  // namespace features::minigames::FishNChips
