#pragma once
// AdRewardResponse: the rewards the ad-reward screen lists, each with its weight and the
// chance shown to the player, in the answer's order.
//
//   {"status": 200, "data": [{"type": "chips", "amount": "1000", "weight": 60, "chance": 0.6},
//                            {"type": "xpbooster", "duration": 900, "weight": 40, "chance": 0.4}]}
//
// A Reward reads like every reward record (members that cannot be read keep their defaults,
// without an error line), plus Weight and Chance under the same rule.

#include <cstdint>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct AdRewardResponse : BaseResponse {
    struct Reward : data::SerializedReward {
        std::int32_t Weight = 0;
        double Chance = 0;  // shown to the player
    };

    std::vector<Reward> Data;

    static void Map(foundation::json::Mapper<AdRewardResponse>& m);
};

}  // namespace core::network

namespace foundation::json {

template <>
struct Codec<core::network::AdRewardResponse::Reward> {
    static core::network::AdRewardResponse::Reward Read(const Value& v, ReadContext& c);
    static Value Write(const core::network::AdRewardResponse::Reward& reward);
};

}  // namespace foundation::json
