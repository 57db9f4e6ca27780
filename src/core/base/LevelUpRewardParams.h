#pragma once
// RewardHelper::LevelUpRewardParams: one card of a level-up, as the heartbeat's user block
// and the main socket's level-up push carry it. The level-up popups read a list of them
// (scene parameter "rewardParams"); the reward model turns a card into a reward.
//
// RewardHelper is a namespace so that the reward model can add its operations beside it.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/json/JsonMapping.h"

namespace core::data::RewardHelper {

enum class RewardType { Reward = 0, Feature = 1 };

// The reward type named in any case ("feature", "FEATURE"); Reward for any other text.
RewardType RewardTypeFromName(std::string_view name);

struct LevelUpRewardParams {
    RewardType rewardType = RewardType::Reward;
    std::int64_t amount = 0;
    std::int32_t diffPercentage = 0;
    std::int64_t difference = 0;
    std::string slug;

    friend bool operator==(const LevelUpRewardParams&, const LevelUpRewardParams&) = default;

    static void Map(foundation::json::Mapper<LevelUpRewardParams>& m);
};

}  // namespace core::data::RewardHelper

namespace foundation::json {

// Reads the name (any case) or the number; writes the number.
template <>
struct Codec<core::data::RewardHelper::RewardType> {
    using RewardType = core::data::RewardHelper::RewardType;
    static RewardType Read(const Value& v, ReadContext& c);
    static Value Write(RewardType v) { return Value(static_cast<std::int64_t>(v)); }
};

}  // namespace foundation::json
