#pragma once
// HighrollerDuel::Service::Player: one competitor of a duel. Ready once its avatar data is
// known: the duel shows both players' avatars from the start, so the service holds the game back
// until every competitor is ready.

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/Avatar.h"

namespace features::competitions::HighrollerDuel::Service {

struct Player {
    explicit Player(std::string userId) : UserId(std::move(userId)) {}

    const std::string UserId;
    // Rank, at least 1; 1 is leading.
    std::int32_t Place = 1;
    // Whole percent, 0 to 100, and the same as a fraction.
    std::int32_t Progress = 0;
    float ProgressPercent = 0;
    // For the player: the victory bonus.
    std::int32_t Reward = 0;
    std::int32_t Index = 0;
    // Set by the service from the avatar cache (an unknown player gets an empty one) and by the
    // race's avatar view.
    std::shared_ptr<core::data::Avatar::AvatarData> Avatar;

    // Whether this is the signed-in player.
    bool IsUser() const;
    bool IsReady() const { return Avatar != nullptr; }
};

using PlayerPtr = std::shared_ptr<Player>;

}  // namespace features::competitions::HighrollerDuel::Service
