#pragma once
// The first daily login bonus's answer records (namespace features::bonuses::DailyLoginBonus).
//
//   {"status": 200, "data": {"currentDay": 2, "nextLoginTimestamp": 1767052800,
//    "rewards": {"1": {"reward": {"type": "chips", "amount": 1000}, "status": "collected"},
//                "2": {"reward": {"type": "chips", "amount": 2000}, "status": "collectable"}},
//    "subscriptionRewards": {"3": [{"type": "dlb-chips", "amount": 2000}]},
//    "jokerUnlockCosts": null, "dayMissed": false, "brokenChain": false}}
//
// Reading: members by name in any letter case. "rewards" keeps the document order (the tiles
// take them by position); a day key that is no whole number fails the member, which then stays
// empty. A status is plain text, compared exactly: only "collectable" is collectable. The
// backend writes an empty "subscriptionRewards" as [], which the calls rewrite to {} before
// reading (DailyLoginBonusRequests.h).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "features/bonuses/shared/DayMap.h"
#include "foundation/json/JsonMapping.h"

namespace features::bonuses::DailyLoginBonus {

enum class ModifiedBy {
    Login = 0,
    UnlockDay = 1,
    CollectReward = 2,
    RefuseUnlock = 3,
    Testing = 4
};

inline constexpr std::string_view CollectableStatus = "collectable";
inline constexpr std::string_view CollectedStatus = "collected";

struct RewardData {
    std::int32_t Amount = 0;
    std::string Type;

    static void Map(foundation::json::Mapper<RewardData>& m);
};

struct DailyBonusReward {
    RewardData Reward;
    std::string Status;

    bool IsCollectable() const { return Status == CollectableStatus; }
    bool IsCollected() const { return Status == CollectedStatus; }

    static void Map(foundation::json::Mapper<DailyBonusReward>& m);
};

// "dlb-chips" or "dlb-joker"; other types are ignored where they are shown.
struct SubscriptionReward {
    static constexpr std::string_view ChipsType = "dlb-chips";
    static constexpr std::string_view JokerType = "dlb-joker";

    std::string Type;
    std::int64_t Amount = 0;

    static void Map(foundation::json::Mapper<SubscriptionReward>& m);
};

struct DataResponse {
    // Set by the feature to the kind of call whose answer this is.
    DailyLoginBonus::ModifiedBy ModifiedBy = DailyLoginBonus::ModifiedBy::Login;
    std::vector<std::int32_t> DaysLoggedIn;
    // The current day of the chain (1-based tile position); on a missed day, the missed day.
    std::int32_t CurrentDay = 0;
    std::string NextLogin;
    // Unix seconds (UTC) from which the next reward can be collected.
    std::int32_t NextLoginTimestamp = 0;
    DayMap<DailyBonusReward> Rewards;
    DayMap<std::vector<SubscriptionReward>> SubscriptionRewards;
    std::optional<std::int32_t> JokerUnlockCosts;
    bool FirstLogin = false;
    bool DayMissed = false;
    bool BrokenChain = false;
    bool FirstDLB = false;
    foundation::json::Value Subscription;

    // Some reward has the status "collectable".
    bool HasCollectableReward() const;
    // The subscribers' extras of that day; empty without any.
    const std::vector<SubscriptionReward>& SubscriptionRewardsOf(std::int32_t day) const;

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

// The answer of the login, collect, refuse and unlock calls.
struct RequestDataResponse : core::network::BaseResponse {
    std::optional<DataResponse> Data;

    static void Map(foundation::json::Mapper<RequestDataResponse>& m);
};

struct CanUnlockData {
    bool CanUnlockDay = false;

    static void Map(foundation::json::Mapper<CanUnlockData>& m);
};

struct CanUnlockResponse : core::network::BaseResponse {
    std::optional<CanUnlockData> Data;

    static void Map(foundation::json::Mapper<CanUnlockResponse>& m);
};

}  // namespace features::bonuses::DailyLoginBonus
