/*
 * Answers two questions about a daily bonus answer and binds the record fields to their JSON
 * member names. The Map functions nest: a response maps its Data, which in turn holds the reward
 * records mapped above it.
 */
#include "features/bonuses/dailyloginbonus/DailyLoginBonusData.h"

#include <algorithm>

namespace features::bonuses::DailyLoginBonus {

// Looks at the statuses alone, not at CurrentDay or the clock, so an empty reward map gives false.
bool DataResponse::HasCollectableReward() const {
    return std::any_of(Rewards.Entries.begin(), Rewards.Entries.end(),
                       [](const auto& entry) { return entry.second.IsCollectable(); });
}

const std::vector<SubscriptionReward>& DataResponse::SubscriptionRewardsOf(std::int32_t day) const {
    // A shared empty list lets a day without extras return a reference too. For a day that has
    // them, the reference points into this record and lasts no longer than its entry.
    static const std::vector<SubscriptionReward> none;
    const auto* rewards = SubscriptionRewards.Find(day);
    return rewards ? *rewards : none;
}

}  // namespace features::bonuses::DailyLoginBonus

namespace features::bonuses::DailyLoginBonus {

void RewardData::Map(foundation::json::Mapper<RewardData>& m) {
    m.Field("Amount", &RewardData::Amount);
    m.Field("Type", &RewardData::Type);
}

void DailyBonusReward::Map(foundation::json::Mapper<DailyBonusReward>& m) {
    m.Field("Reward", &DailyBonusReward::Reward);
    m.Field("Status", &DailyBonusReward::Status);
}

void SubscriptionReward::Map(foundation::json::Mapper<SubscriptionReward>& m) {
    m.Field("Type", &SubscriptionReward::Type);
    m.Field("Amount", &SubscriptionReward::Amount);
}

// ModifiedBy is left out on purpose: it is not part of the answer, and the feature sets it after
// reading.
void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("DaysLoggedIn", &DataResponse::DaysLoggedIn);
    m.Field("CurrentDay", &DataResponse::CurrentDay);
    m.Field("NextLogin", &DataResponse::NextLogin);
    m.Field("NextLoginTimestamp", &DataResponse::NextLoginTimestamp);
    m.Field("Rewards", &DataResponse::Rewards);
    m.Field("SubscriptionRewards", &DataResponse::SubscriptionRewards);
    // An optional, so a null cost stays distinct from a cost of 0.
    m.Field("JokerUnlockCosts", &DataResponse::JokerUnlockCosts);
    m.Field("FirstLogin", &DataResponse::FirstLogin);
    m.Field("DayMissed", &DataResponse::DayMissed);
    m.Field("BrokenChain", &DataResponse::BrokenChain);
    m.Field("FirstDLB", &DataResponse::FirstDLB);
    m.Field("Subscription", &DataResponse::Subscription);
}

void RequestDataResponse::Map(foundation::json::Mapper<RequestDataResponse>& m) {
    m.Field("Data", &RequestDataResponse::Data);
}

void CanUnlockData::Map(foundation::json::Mapper<CanUnlockData>& m) {
    m.Field("CanUnlockDay", &CanUnlockData::CanUnlockDay);
}

void CanUnlockResponse::Map(foundation::json::Mapper<CanUnlockResponse>& m) {
    m.Field("Data", &CanUnlockResponse::Data);
}

}  // namespace features::bonuses::DailyLoginBonus
