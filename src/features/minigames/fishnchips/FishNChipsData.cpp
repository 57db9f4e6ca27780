/*
 * Turns the server's fish list into the form the game holds, looks up rods, and maps the JSON
 * fields of the event's answers onto the data types. The server sends amounts per species,
 * numbered from 1; ConvertFishList expands them to one entry per fish, numbered from 0, and
 * SpeciesOf reads species numbers in that second form.
 */
#include "features/minigames/fishnchips/FishNChipsData.h"

#include <cstdint>

namespace features::minigames::FishNChips {

// Null means either that no rod list is held or that no rod has this level. The pointer refers
// into Rods, so it must not be kept across a change of that list.
const Rod* GameData::FindRod(int level) const {
    if (!Rods) {
        return nullptr;
    }
    for (const auto& rod : *Rods) {
        if (rod.RodId == level) {
            return &rod;
        }
    }
    return nullptr;
}

// Works in two passes: the first counts, the second builds, so an oversized list is refused before
// any memory is reserved for it. An entry {ID 3, Amount 2} at index 1 becomes two fish with ID 2,
// Amount 1 and RewardId 1. No list in gives no list out, while an empty one gives an empty list.
ExpandedFish ConvertFishList(const std::optional<std::vector<Fish>>& server) {
    ExpandedFish result;
    if (!server) {
        return result;
    }
    // Summed in 64 bits, so that several large amounts cannot wrap round and slip under the limit.
    std::int64_t total = 0;
    int skipped = 0;
    for (const auto& entry : *server) {
        if (!IsSpecies(entry.ID - 1) || entry.Amount < 0) {
            ++skipped;
            continue;
        }
        total += entry.Amount;
    }
    if (skipped > 0) {
        result.warnings.push_back("fish list: " + std::to_string(skipped) +
                                  " entries with a species outside 1..10 or a negative Amount "
                                  "add no fish");
    }
    if (total > MaxHeldFish) {
        result.refused = true;
        result.warnings.push_back("fish list of " + std::to_string(total) +
                                  " fish refused (more than " + std::to_string(MaxHeldFish) +
                                  "), the held fish kept");
        return result;
    }
    std::vector<Fish> held;
    held.reserve(static_cast<std::size_t>(total));
    for (std::size_t i = 0; i < server->size(); ++i) {
        const auto& entry = (*server)[i];
        if (!IsSpecies(entry.ID - 1) || entry.Amount < 0) {
            continue;
        }
        for (int n = 0; n < entry.Amount; ++n) {
            Fish fish;
            fish.ID = entry.ID - 1;
            fish.Amount = 1;
            // The index counts skipped entries too, so it still points to the right place in the
            // server's list.
            fish.RewardId = static_cast<int>(i);
            held.push_back(fish);
        }
    }
    result.list = std::move(held);
    return result;
}

// Expects zero-based IDs. Order and duplicates are kept, so each fish yields one number; entries
// outside the species range are dropped.
std::vector<int> SpeciesOf(const std::vector<Fish>& fish) {
    std::vector<int> species;
    species.reserve(fish.size());
    for (const auto& entry : fish) {
        if (IsSpecies(entry.ID)) {
            species.push_back(entry.ID);
        }
    }
    return species;
}

}  // namespace features::minigames::FishNChips

namespace features::minigames::FishNChips {

void Reward::Map(foundation::json::Mapper<Reward>& m) {
    m.Field("type", &Reward::Type);
    m.Field("amount", &Reward::Amount);
}

void Options::Map(foundation::json::Mapper<Options>& m) {
    m.Field("fishLimit", &Options::FishLimit);
    m.Field("fishLimitUI", &Options::FishLimitUI);
    m.Field("higherReward", &Options::HigherReward);
    m.Field("reducedEnemiesSuccess", &Options::ReducedEnemiesSuccess);
    m.Field("speed", &Options::Speed);
}

void Rod::Map(foundation::json::Mapper<Rod>& m) {
    m.Field("rodId", &Rod::RodId);
    m.Field("priceFish", &Rod::PriceFish);
    m.Field("priceJokers", &Rod::PriceJokers);
    m.Field("options", &Rod::Options);
}

void Fish::Map(foundation::json::Mapper<Fish>& m) {
    // The keys follow the wire spelling, which differs by type: "ID" and "Amount" here, "id" and
    // "amount" in PossibleFish.
    m.Field("ID", &Fish::ID);
    m.Field("Amount", &Fish::Amount);
    m.Field("BetSum", &Fish::BetSum);
    m.Field("RewardId", &Fish::RewardId);
}

void PossibleFish::Map(foundation::json::Mapper<PossibleFish>& m) {
    m.Field("type", &PossibleFish::Type);
    m.Field("id", &PossibleFish::Id);
    m.Field("amount", &PossibleFish::Amount);
}

void FishAround::Map(foundation::json::Mapper<FishAround>& m) {
    m.Field("minDepth", &FishAround::MinDepth);
    m.Field("maxDepth", &FishAround::MaxDepth);
    m.Field("possibleFish", &FishAround::PossibleFish);
}

void GameData::Map(foundation::json::Mapper<GameData>& m) {
    m.Field("status", &GameData::Status);
    m.Field("rodId", &GameData::RodId);
    m.Field("rewards", &GameData::Rewards);
    m.Field("isReelIn", &GameData::IsReelIn);
    m.Field("DirectionChanged", &GameData::DirectionChanged);
    m.Field("rods", &GameData::Rods);
    m.Field("fishAround", &GameData::FishAround);
    m.Field("fish", &GameData::Fish);
    m.Field("fishRoundTotal", &GameData::FishRoundTotal);
    m.Field("fishTotal", &GameData::FishTotal);
    m.Field("progress", &GameData::Progress);
    m.Field("spins", &GameData::Spins);
}

void GameResponse::Map(foundation::json::Mapper<GameResponse>& m) {
    m.Field("data", &GameResponse::Data);
}

}  // namespace features::minigames::FishNChips
