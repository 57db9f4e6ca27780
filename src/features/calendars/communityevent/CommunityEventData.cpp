/*
 * Ties the JSON keys of the event's two answers to the members of its data structs. A get answer
 * nests from GetResponse through GetData to EventData, its milestones and their reward stages; a
 * collect answer goes from CollectResponse to CollectData. The strings are the keys in the JSON,
 * so a member can be renamed freely while its string has to stay.
 */
#include "features/calendars/communityevent/CommunityEventData.h"

namespace features::calendars::CommunityEvent {

void Currency::Map(foundation::json::Mapper<Currency>& m) {
    m.Field("Type", &Currency::Type);
    m.Field("Theme", &Currency::Theme);
}

void RewardStage::Map(foundation::json::Mapper<RewardStage>& m) {
    m.Field("Stage", &RewardStage::Stage);
    m.Field("PaidInAmount", &RewardStage::PaidInAmount);
    m.Field("Reward", &RewardStage::Reward);
}

void MilestoneData::Map(foundation::json::Mapper<MilestoneData>& m) {
    m.Field("Milestone", &MilestoneData::Milestone);
    m.Field("RewardStages", &MilestoneData::RewardStages);
    m.Field("UnlockAmount", &MilestoneData::UnlockAmount);
    // PaySteps is mapped here and again in EventData; they are separate members, one per milestone
    // and one for the event.
    m.Field("PaySteps", &MilestoneData::PaySteps);
}

void Users::Map(foundation::json::Mapper<Users>& m) {
    m.Field("DiligentYesterday", &Users::DiligentYesterday);
    m.Field("DiligentLastHour", &Users::DiligentLastHour);
    m.Field("DiligentToday", &Users::DiligentToday);
}

void Statistics::Map(foundation::json::Mapper<Statistics>& m) {
    // The qualified &Statistics::Users picks the member, not the struct of the same name. Currency
    // and Statistics in EventData, and EventData in GetData, work the same way.
    m.Field("Users", &Statistics::Users);
}

void EventData::Map(foundation::json::Mapper<EventData>& m) {
    m.Field("Milestones", &EventData::Milestones);
    m.Field("UserRewardStage", &EventData::UserRewardStage);
    m.Field("ActiveMilestone", &EventData::ActiveMilestone);
    m.Field("AmountReached", &EventData::AmountReached);
    m.Field("Currency", &EventData::Currency);
    m.Field("PaySteps", &EventData::PaySteps);
    m.Field("End", &EventData::End);
    m.Field("Statistics", &EventData::Statistics);
    m.Field("AmountParticipants", &EventData::AmountParticipants);
    m.Field("MilestoneProgress", &EventData::MilestoneProgress);
}

void UserData::Map(foundation::json::Mapper<UserData>& m) {
    m.Field("Milestone", &UserData::Milestone);
    m.Field("PaidIn", &UserData::PaidIn);
}

void UserReward::Map(foundation::json::Mapper<UserReward>& m) {
    m.Field("Milestone", &UserReward::Milestone);
    m.Field("RewardStage", &UserReward::RewardStage);
    m.Field("RewardStatus", &UserReward::RewardStatus);
}

void GetData::Map(foundation::json::Mapper<GetData>& m) {
    m.Field("EventData", &GetData::EventData);
    m.Field("User", &GetData::User);
    m.Field("UserRewards", &GetData::UserRewards);
}

void GetResponse::Map(foundation::json::Mapper<GetResponse>& m) {
    // Both responses carry their content under "Data", each with its own type.
    m.Field("Data", &GetResponse::Data);
}

void CollectData::Map(foundation::json::Mapper<CollectData>& m) {
    // Uses the same key as GetData, but maps no event or user figures, so a collect answer updates
    // the rewards alone.
    m.Field("UserRewards", &CollectData::UserRewards);
}

void CollectResponse::Map(foundation::json::Mapper<CollectResponse>& m) {
    m.Field("Data", &CollectResponse::Data);
}

}  // namespace features::calendars::CommunityEvent
