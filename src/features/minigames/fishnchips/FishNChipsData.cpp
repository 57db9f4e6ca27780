#include "features/minigames/fishnchips/FishNChipsData.h"

#include <cstdint>

namespace features::minigames::FishNChips {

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

ExpandedFish ConvertFishList(const std::optional<std::vector<Fish>>& server) {
    ExpandedFish result;
    if (!server) {
        return result;
    }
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
            fish.RewardId = static_cast<int>(i);
            held.push_back(fish);
        }
    }
    result.list = std::move(held);
    return result;
}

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
