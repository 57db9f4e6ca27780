/*
 * Binds the JSON keys of the two leaderboard answers to struct fields. Each struct names its own
 * keys in its Map, so the answer is described level by level, from Data at the top down to a
 * single goal, user or place. A new field needs its line here as well as its declaration; without
 * the line it keeps the default from the header.
 */
#include "features/leagues/myrudevavleague/LeaderboardResponses.h"

namespace features::leagues::MyRudevavLeague {

void UserGetResponse::Goal::Map(foundation::json::Mapper<Goal>& m) {
    m.Field("Amount", &Goal::Amount);
    m.Field("Currency", &Goal::Currency);
    m.Field("Symbol", &Goal::Symbol);
    m.Field("AmountText", &Goal::AmountText);
}

void UserGetResponse::BookingGoal::Map(foundation::json::Mapper<BookingGoal>& m) {
    m.Field("Level", &BookingGoal::Level);
    m.Field("Goal", &BookingGoal::Goal);
    m.Field("Rewards", &BookingGoal::Rewards);
    m.Field("State", &BookingGoal::State);
    // A whole percentage, which GoalEntry scales by 0.01, so 100 fills the bar.
    m.Field("Progress", &BookingGoal::Progress);
}

void UserGetResponse::User::Map(foundation::json::Mapper<User>& m) {
    m.Field("Id", &User::Id);
    // Optional, so that RankOrZero can turn a missing rank into 0.
    m.Field("Rank", &User::Rank);
    m.Field("Level", &User::Level);
    m.Field("Amount", &User::Amount);
    m.Field("AmountText", &User::AmountText);
    m.Field("AvatarData", &User::AvatarData);
}

void UserGetResponse::RoundLast::Map(foundation::json::Mapper<RoundLast>& m) {
    m.Field("Rank", &RoundLast::Rank);
}

void UserGetResponse::RoundReward::Map(foundation::json::Mapper<RoundReward>& m) {
    m.Field("Rank", &RoundReward::Rank);
    m.Field("Items", &RoundReward::Items);
}

void UserGetResponse::Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("RoundEnd", &Root::RoundEnd);
    m.Field("NextRefresh", &Root::NextRefresh);
    m.Field("BookingGoals", &Root::BookingGoals);
    m.Field("Users", &Root::Users);
    m.Field("RoundLast", &Root::RoundLast);
    m.Field("RoundReward", &Root::RoundReward);
    m.Field("UserRewardStatus", &Root::UserRewardStatus);
}

void UserGetResponse::Map(foundation::json::Mapper<UserGetResponse>& m) {
    m.Field("Data", &UserGetResponse::Data);
}

void RewardOverviewResponse::PlaceReward::Map(foundation::json::Mapper<PlaceReward>& m) {
    m.Field("From", &PlaceReward::From);
    // Stays empty for an open-ended range, which RewardBlock shows with a plus sign.
    m.Field("To", &PlaceReward::To);
    m.Field("Rewards", &PlaceReward::Rewards);
}

void RewardOverviewResponse::Map(foundation::json::Mapper<RewardOverviewResponse>& m) {
    m.Field("Data", &RewardOverviewResponse::Data);
}

}  // namespace features::leagues::MyRudevavLeague
