#pragma once
// VideoBookRandomResponse: the gift box's draw of a video reward: the reward the player gets
// and, for display, the rewards not drawn, in the answer's order.
//
//   {"status": 200, "video": {"reward": {"type": "chips", "amount": "5000"},
//    "otherRewards": [{"type": "xpbooster", "duration": 900}, ...]}}
//
// The rewards are wire records; show them through RewardHelper::ToReward.

#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct VideoBookRandomResponse : BaseResponse {
    struct VideoRewards {
        data::SerializedReward Reward;
        std::vector<data::SerializedReward> OtherRewards;

        static void Map(foundation::json::Mapper<VideoRewards>& m);
    };

    VideoRewards Video;

    static void Map(foundation::json::Mapper<VideoBookRandomResponse>& m);
};

}  // namespace core::network
