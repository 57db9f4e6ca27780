#pragma once
// The answers of the personal rudevav's leaderboard (namespace
// features::leagues::MyRudevavLeague): "league2/leaderboard/user/get" (UserGetResponse) and
// "league2/leaderboard/reward/overview" (RewardOverviewResponse). Keys match without regard to
// case; a null rank reads 0.
//
//   {"Data": {"RoundEnd": 7987, "UserRewardStatus": "reward-open",
//             "BookingGoals": [{"Level": 2, "Goal": {"Amount": 500, "AmountText": "500"},
//                               "Rewards": [{"Type": "chips", "AmountText": "50 000"}],
//                               "State": "collectable", "Progress": 100}],
//             "Users": [{"Id": "u1", "Rank": 1, "Amount": 900, "AmountText": "900",
//                        "AvatarData": {"_id": "u1", "Name": "Mia"}}],
//             "RoundReward": {"Rank": 2, "Items": [{"Type": "LeaguePoints", "Amount": "40"},
//                                                  {"Type": "chips", "Amount": "100000"}]}}}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Avatar.h"
#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::leagues::MyRudevavLeague {

struct UserGetResponse : core::network::BaseResponse {
    struct Goal {
        std::int64_t Amount = 0;
        std::string Currency;
        std::string Symbol;
        std::string AmountText;

        static void Map(foundation::json::Mapper<Goal>& m);
    };

    struct BookingGoal {
        std::int32_t Level = 0;
        UserGetResponse::Goal Goal;
        std::vector<core::data::SerializedReward> Rewards;
        std::string State;
        std::int32_t Progress = 0;

        static constexpr std::string_view Collectable = "collectable";
        static constexpr std::string_view Finished = "finished";

        // The first reward of the type; null when there is none.
        const core::data::SerializedReward* RewardOfType(std::string_view type) const;

        static void Map(foundation::json::Mapper<BookingGoal>& m);
    };

    struct User {
        std::string Id;
        std::optional<std::int32_t> Rank;
        std::int32_t Level = 0;
        std::int64_t Amount = 0;
        std::string AmountText;
        std::optional<core::data::Avatar::AvatarData> AvatarData;

        std::int32_t RankOrZero() const { return Rank.value_or(0); }

        static void Map(foundation::json::Mapper<User>& m);
    };

    struct RoundLast {
        std::optional<std::int32_t> Rank;

        static void Map(foundation::json::Mapper<RoundLast>& m);
    };

    struct RoundReward {
        std::int32_t Rank = 0;
        std::vector<core::data::SerializedReward> Items;

        static void Map(foundation::json::Mapper<RoundReward>& m);
    };

    struct Root {
        std::int64_t RoundEnd = 0;
        std::int64_t NextRefresh = 0;
        std::vector<BookingGoal> BookingGoals;
        std::vector<User> Users;
        std::optional<UserGetResponse::RoundLast> RoundLast;
        std::optional<UserGetResponse::RoundReward> RoundReward;
        std::string UserRewardStatus;

        static void Map(foundation::json::Mapper<Root>& m);
    };

    std::optional<Root> Data;

    static void Map(foundation::json::Mapper<UserGetResponse>& m);
};

struct RewardOverviewResponse : core::network::BaseResponse {
    struct PlaceReward {
        std::int32_t From = 0;
        std::optional<std::int32_t> To;
        std::vector<core::data::SerializedReward> Rewards;

        static void Map(foundation::json::Mapper<PlaceReward>& m);
    };

    std::vector<PlaceReward> Data;

    static void Map(foundation::json::Mapper<RewardOverviewResponse>& m);
};

// The first reward of the type in the list; null when there is none.
const core::data::SerializedReward* FirstOfType(
    const std::vector<core::data::SerializedReward>& rewards, std::string_view type);
// The first reward of another type; null when there is none.
const core::data::SerializedReward* FirstNotOfType(
    const std::vector<core::data::SerializedReward>& rewards, std::string_view type);

}  // namespace features::leagues::MyRudevavLeague
