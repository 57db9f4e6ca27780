#pragma once
// The records a competition message hands to the events (namespace
// features::competitions::Competition2Shared): the player's round result and the step rewards
// along the track, copied out of the message so that they outlive its bytes. Texts are as the
// server sent them; an absent text is empty.

#include <cstdint>
#include <string>
#include <vector>

namespace features::competitions::Competition2Shared {

enum class StepRewardStatus : std::int8_t { NONE = 0, DEFAULT = 1, BOOKED = 2, REWARDED = 3 };

// What a step reward gives ("SecondaryCurrency" ...).
struct Reward {
    std::string Type;
    std::string SubType;
    std::string Amount;
    std::string Value;

    friend bool operator==(const Reward&, const Reward&) = default;
};

// One step reward on the track; Progress is its position in percent.
struct GameStepReward {
    std::string Progress;
    bool HasReward = false;
    Competition2Shared::Reward Reward;
    StepRewardStatus Status = StepRewardStatus::NONE;

    friend bool operator==(const GameStepReward&, const GameStepReward&) = default;
};

using StepRewards = std::vector<GameStepReward>;

// The player's result of the round just finished (status PENDING).
struct ClientReward {
    std::string Reward;
    std::string Place;
    std::string Progress;
    std::string Coins;
    std::string Overtaken;

    friend bool operator==(const ClientReward&, const ClientReward&) = default;
};

}  // namespace features::competitions::Competition2Shared
