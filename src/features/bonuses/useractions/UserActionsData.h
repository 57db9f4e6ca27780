#pragma once
// The records of the user-actions event (namespace features::bonuses::UserActions): the action
// kinds with their texts, the lottery outcomes and the answer that both calls share.
//
//   {"status": 200, "Data": {"Status": "open", "UserParticipated": true, "Rewards": [...],
//    "SelectableRewards": [{"Id": 2, "Rewards": [<reward>...]}, ...]}}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::bonuses::UserActions {

// Both the event's sub-type and the "action" field of the calls.
enum class UserActions {
    None = 0,
    IncentiveLayer = 1,
    WelcomeZq2Layer = 2,
    AddressLayerNonPay = 3,
    AddressLayerLowPay = 4,
    AddressLayerMidPay = 5,
    AddressLayerHighPay = 6,
    Xmas23 = 7,
};

enum class LotteryResults { None = 0, Lose = 1, Win = 2 };

// The kind's text; empty for None.
std::string_view ActionText(UserActions action);
// The kind whose text equals `text` exactly; None for any other.
UserActions ActionFromText(std::string_view text);

struct RewardsGroupData {
    std::int32_t Id = 0;
    std::vector<core::data::SerializedReward> Rewards;
    static void Map(foundation::json::Mapper<RewardsGroupData>& m);
};

struct ActionResponse {
    std::string Status;
    bool UserParticipated = false;
    std::vector<core::data::SerializedReward> Rewards;
    std::optional<std::vector<RewardsGroupData>> SelectableRewards;
    static void Map(foundation::json::Mapper<ActionResponse>& m);
};

namespace Network {

struct DataResponse : core::network::BaseResponse {
    std::optional<ActionResponse> Data;
    static void Map(foundation::json::Mapper<DataResponse>& m);
};

}  // namespace Network

}  // namespace features::bonuses::UserActions
