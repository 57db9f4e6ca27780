#include "core/network/requests/video/AdRewardResponse.h"

namespace foundation::json {
namespace {

// The two members beside the reward record's own.
struct RewardOdds {
    std::int32_t Weight = 0;
    double Chance = 0;
    static void Map(Mapper<RewardOdds>& m) {
        m.Field("Weight", &RewardOdds::Weight).SuppressErrorLogging();
        m.Field("Chance", &RewardOdds::Chance).SuppressErrorLogging();
    }
};

}  // namespace

core::network::AdRewardResponse::Reward Codec<core::network::AdRewardResponse::Reward>::Read(
    const Value& v, ReadContext& c) {
    core::network::AdRewardResponse::Reward reward;
    ReadInto(v, static_cast<core::data::SerializedReward&>(reward), c);
    RewardOdds odds;
    ReadInto(v, odds, c);
    reward.Weight = odds.Weight;
    reward.Chance = odds.Chance;
    return reward;
}

Value Codec<core::network::AdRewardResponse::Reward>::Write(
    const core::network::AdRewardResponse::Reward& reward) {
    Value object = Codec<core::data::SerializedReward>::Write(reward);
    object.Set("Weight", Value(reward.Weight));
    object.Set("Chance", Value(reward.Chance));
    return object;
}

}  // namespace foundation::json

namespace core::network {

void AdRewardResponse::Map(foundation::json::Mapper<AdRewardResponse>& m) {
    m.Field("Data", &AdRewardResponse::Data);
}

}  // namespace core::network
