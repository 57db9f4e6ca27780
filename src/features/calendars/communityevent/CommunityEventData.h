#pragma once
// The community event's records of the backend (namespace
// features::calendars::CommunityEvent): the event that "community-event/event/get" and
// "…/participate" answer, and the reward statuses that "…/reward/collect" answers.
//
//   {"data": {"EventData": {"Milestones": [{"Milestone": 1, "RewardStages": [{"Stage": 1,
//     "PaidInAmount": 30, "Reward": {"type": "chips", "amount": "100000"}}, ...]}, ...],
//     "ActiveMilestone": 1, "UserRewardStage": 1, "PaySteps": 10, "End": 1782990000,
//     "MilestoneProgress": 25, "Currency": {"Type": "dbccurrency"},
//     "Statistics": {"Users": {"DiligentToday": {...}}}}, "User": {"Milestone": 1,
//     "PaidIn": 40}, "UserRewards": [{"Milestone": 1, "RewardStage": 1,
//     "RewardStatus": "collectable"}]}}
//
// Keys match without regard to letter case. "End" is Unix seconds. A diligent player who is
// absent reads as none; so do "User" and "UserRewards".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "ui/Avatar.h"

namespace features::calendars::CommunityEvent {

struct Currency {
    // "dbccurrency" names the calendar currency.
    std::string Type;
    std::string Theme;  // not read

    static void Map(foundation::json::Mapper<Currency>& m);
};

struct RewardStage {
    // 1 bronze, 2 silver, 3 gold.
    std::int32_t Stage = 0;
    std::int32_t PaidInAmount = 0;
    core::data::SerializedReward Reward;

    static void Map(foundation::json::Mapper<RewardStage>& m);
};

struct MilestoneData {
    std::int32_t Milestone = 0;
    std::vector<RewardStage> RewardStages;
    // Not read by the client.
    std::int32_t UnlockAmount = 0;
    std::int32_t PaySteps = 0;

    static void Map(foundation::json::Mapper<MilestoneData>& m);
};

struct Users {
    std::optional<ui::Avatar::AvatarData> DiligentYesterday;
    std::optional<ui::Avatar::AvatarData> DiligentLastHour;
    std::optional<ui::Avatar::AvatarData> DiligentToday;

    static void Map(foundation::json::Mapper<Users>& m);
};

struct Statistics {
    CommunityEvent::Users Users;

    static void Map(foundation::json::Mapper<Statistics>& m);
};

struct EventData {
    std::vector<MilestoneData> Milestones;
    std::int32_t UserRewardStage = 0;
    std::int32_t ActiveMilestone = 0;
    std::int32_t AmountReached = 0;
    CommunityEvent::Currency Currency;
    std::int32_t PaySteps = 0;
    std::int64_t End = 0;
    CommunityEvent::Statistics Statistics;
    std::int32_t AmountParticipants = 0;
    std::int32_t MilestoneProgress = 0;

    static void Map(foundation::json::Mapper<EventData>& m);
};

// The player's own record of this event (not the player record of the data model).
struct UserData {
    // The milestone PaidIn belongs to.
    std::int32_t Milestone = 0;
    std::int32_t PaidIn = 0;

    static void Map(foundation::json::Mapper<UserData>& m);
};

struct UserReward {
    std::int32_t Milestone = 0;
    std::int32_t RewardStage = 0;
    // "collectable", "collected" or "missed".
    std::string RewardStatus;

    static void Map(foundation::json::Mapper<UserReward>& m);
};

struct GetData {
    std::optional<CommunityEvent::EventData> EventData;
    std::optional<UserData> User;
    std::optional<std::vector<UserReward>> UserRewards;

    static void Map(foundation::json::Mapper<GetData>& m);
};

struct GetResponse : core::network::BaseResponse {
    std::optional<GetData> Data;

    static void Map(foundation::json::Mapper<GetResponse>& m);
};

struct CollectData {
    std::optional<std::vector<UserReward>> UserRewards;

    static void Map(foundation::json::Mapper<CollectData>& m);
};

struct CollectResponse : core::network::BaseResponse {
    std::optional<CollectData> Data;

    static void Map(foundation::json::Mapper<CollectResponse>& m);
};

}  // namespace features::calendars::CommunityEvent
