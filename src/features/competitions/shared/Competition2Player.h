#pragma once
// Player: one competitor of a live competition, made by the service with its user id and
// updated from every game message that names it. The events' views set Avatar once they have
// loaded it; the service never does.

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/Avatar.h"

namespace features::competitions::Competition2Shared {

struct Player {
    explicit Player(std::string userId) : UserId(std::move(userId)) {}

    const std::string UserId;
    // Rank, at least 1.
    std::int32_t Place = 1;
    // Whole percent of the track, and the same as a fraction.
    std::int32_t Progress = 0;
    float ProgressPercent = 0;
    std::int32_t Reward = 0;
    std::int32_t Index = 0;
    std::int32_t Coins = 0;
    std::int32_t Overtaken = 0;
    std::int32_t StolenCoins = 0;
    std::int32_t FrozenBy = 0;
    std::string OneRound;
    // Milliseconds since the Unix epoch.
    std::int64_t EndTime = 0;
    std::shared_ptr<core::data::Avatar::AvatarData> Avatar;

    // Whether this is the signed-in player.
    bool IsUser() const;
};

using PlayerPtr = std::shared_ptr<Player>;

}  // namespace features::competitions::Competition2Shared
