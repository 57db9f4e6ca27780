#pragma once
// The second daily login bonus's answer records (namespace features::bonuses::DailyLoginBonusV2).
//
//   {"status": 200, "data": {"currentDay": 3, "multiplierPossible": true,
//    "requiredLoginsForMultiplier": 7, "teaser": "NextReward",
//    "rewards": {"1": {"reward": {"type": "chips", "amount": "1000"}, "status": "collected"},
//    ...}}}
//
// Reading: members by name in any letter case. "rewards" keeps the document order and takes
// each day number from its key; a key that is no whole number fails the member (the calendar
// stays empty). A status or teaser is read from its number or its name in any letter case;
// anything else fails that member. A reward without a readable status counts as locked, so an
// answer never makes a day collectable by accident.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "features/bonuses/shared/DayMap.h"
#include "foundation/json/JsonMapping.h"

namespace features::bonuses::DailyLoginBonusV2 {

enum class RewardStatus { Collectable = 0, Collected = 1, Locked = 2 };
enum class TeaserType { NextReward = 0, Multiplier = 1, Preview = 2 };

// "nextreward", "multiplier" or "preview".
std::string LowerName(TeaserType type);

struct DailyReward {
    core::data::SerializedReward Reward;
    RewardStatus Status = RewardStatus::Locked;
    std::int32_t Index = 0;

    static void Map(foundation::json::Mapper<DailyReward>& m);
};

// The reward as the cards and the teaser show it: a "joker" (any letter case) as
// "rudevavjoker".
DailyReward WithJokerShownAsRudevavJoker(DailyReward reward);

// The calendar: (day number, reward) in the order of the answer.
using DayRewards = DayMap<DailyReward>;

struct DataResponse {
    std::vector<std::int32_t> DaysLoggedIn;
    std::int32_t CurrentDay = 0;
    bool MultiplierPossible = false;
    std::int32_t RequiredLoginsForMultiplier = 0;
    std::int32_t SequenceLength = 0;
    std::int64_t NextLogin = 0;
    std::int64_t NextSequence = 0;
    DayRewards Rewards;
    std::vector<DailyReward> SubscriptionRewards;
    std::int32_t DaysRemaining = 0;
    bool FirstLogin = false;
    bool CanUnlockDay = false;
    foundation::json::Value CurrentMultiplier;
    TeaserType Teaser = TeaserType::NextReward;

    // True when some day of the calendar is collectable.
    bool HasCollectable() const;

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

// The name the feature and its scene use, since the feature's accessor is called DataResponse.
using Data = DataResponse;

// The answer of both calls.
struct RequestDataResponse : core::network::BaseResponse {
    std::optional<DailyLoginBonusV2::DataResponse> Data;

    static void Map(foundation::json::Mapper<RequestDataResponse>& m);
};

}  // namespace features::bonuses::DailyLoginBonusV2

namespace foundation::json {

template <>
struct Codec<features::bonuses::DailyLoginBonusV2::RewardStatus> {
    using Status = features::bonuses::DailyLoginBonusV2::RewardStatus;
    static Status Read(const Value& v, ReadContext& c);
    static Value Write(Status v) { return Value(static_cast<std::int64_t>(v)); }
};

template <>
struct Codec<features::bonuses::DailyLoginBonusV2::TeaserType> {
    using Type = features::bonuses::DailyLoginBonusV2::TeaserType;
    static Type Read(const Value& v, ReadContext& c);
    static Value Write(Type v) { return Value(static_cast<std::int64_t>(v)); }
};

}  // namespace foundation::json

namespace features::bonuses::DailyLoginBonusV2 {}  // namespace features::bonuses::DailyLoginBonusV2
