#pragma once
// The community event's texts (namespace features::calendars::CommunityEvent): the slugs of
// its views and the name line of a reward.

#include <string>
#include <string_view>

#include "core/data/RewardHelper.h"

namespace features::calendars::CommunityEvent::Texts {

inline constexpr std::string_view GoalNumber = "communityevent.goal_number";
inline constexpr std::string_view AmountParticipants = "communityevent.amount_participants";
inline constexpr std::string_view EventOver = "communityevent.event_over";
inline constexpr std::string_view Today = "communityevent.today";
inline constexpr std::string_view MissedReward = "communityevent.missed_reward";
inline constexpr std::string_view CollectedReward = "communityevent.collected_reward";
inline constexpr std::string_view CurrentGoalReward = "communityevent.current_goal_reward";
inline constexpr std::string_view ExpectedReward = "communityevent.expected_reward";
// The stage texts are this prefix and the stage's text key.
inline constexpr std::string_view Prefix = "communityevent.";

// The translation of the slug, with "amount" replaced when given; the slug itself without a
// running localisation manager.
std::string Translate(std::string_view slug, const std::string& amount = {});
// The chip text of the reward's amount, a blank and the reward's name.
std::string NameLine(const core::data::RewardHelper::Reward& reward);

}  // namespace features::calendars::CommunityEvent::Texts
