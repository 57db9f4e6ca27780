#pragma once
// The extra-bets records of the backend (namespace features::lobby::ExtraBets): the event data
// that "extra-bets/event/get" and "extra-bets/event/settings/set" both answer, and the push
// "_user_extra-bets".
//
//   {"data": {"status": "running", "betSizes": [10000, 50000, 100000], "userBetSize": 50000,
//     "userBetActive": true, "latestRewards": [{"reward": {"type": "chips", "amount": "500000"},
//     "betSize": 50000, "slotSlug": "joker-sevens"}], "infoLayerRewards": [{"type": "chips",
//     "amount": 1000, "value": null}], "theme": "default"}}
//   {"payload": {"event": "rewards", "wonReward": {...}, "latestRewards": [...]}}
//
// Keys match without regard to letter case. "status", "infoLayerRewards" and "theme" are
// kept and not used.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::lobby::ExtraBets {

struct LatestReward {
    core::data::SerializedReward Reward;
    std::int64_t BetSize = 0;
    std::string SlotSlug;

    static void Map(foundation::json::Mapper<LatestReward>& m);
};

struct InfoLayerReward {
    std::string Type;
    std::int64_t Amount = 0;
    std::optional<std::int64_t> Value;

    static void Map(foundation::json::Mapper<InfoLayerReward>& m);
};

struct DataResponse {
    std::string Status;
    std::vector<LatestReward> LatestRewards;
    std::vector<std::int64_t> BetSizes;
    std::int64_t UserBetSize = 0;
    bool UserBetActive = false;
    std::vector<InfoLayerReward> InfoLayerRewards;
    std::string Theme;

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

struct GetResponse : core::network::BaseResponse {
    std::optional<DataResponse> Data;

    static void Map(foundation::json::Mapper<GetResponse>& m);
};

struct SocketRewardsPayload {
    std::string Event;
    std::optional<core::data::SerializedReward> WonReward;
    std::optional<std::vector<LatestReward>> LatestRewards;

    static void Map(foundation::json::Mapper<SocketRewardsPayload>& m);
};

struct SocketRewardsResponse {
    SocketRewardsPayload Payload;

    static void Map(foundation::json::Mapper<SocketRewardsResponse>& m);
};

}  // namespace features::lobby::ExtraBets
