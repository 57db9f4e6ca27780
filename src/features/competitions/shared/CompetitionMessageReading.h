#pragma once
// What both competition services share in reading their messages and writing their commands
// (namespace features::competitions::Competition2Shared::Reading): the number rules of the
// texts, the order of the step rewards, the names of the enumerations in log lines, and
// templates that copy the tables both schemas have alike into records. The templates take any
// flatc-generated table of the right shape, so this header includes no generated one.
//
//   auto rewards = Reading::SortedByProgress(Reading::StepRewardsOf(game.additional_rewards()));
//
// Rules: stateless; any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "features/competitions/shared/CompetitionRecords.h"
#include "foundation/json/JsonValue.h"

namespace features::competitions::Competition2Shared::Reading {

// An ordinary whole-number parse of the whole text; 0 when it fails.
std::int64_t PlainParse(std::string_view text);
// A competitor's progress: 0 for a text in exponent form ("e-"), else its whole number.
std::int32_t ProgressOf(std::string_view text);
// The step rewards ordered by their Progress as a floating-point number, ascending; equal
// values and texts that are no number (which count as 0) keep their order.
StepRewards SortedByProgress(StepRewards rewards);

// "NONE", "ClientGame", "ClientStatus", "ClientClaim" or the tag's number.
std::string PayloadName(std::uint8_t tag);
// The status names, or the number of a value out of range.
std::string UserStatusName(std::int8_t status);
std::string GameStatusName(std::int8_t status);

// A command {"type": type} and one with {"type", "data"} (in that order).
foundation::json::Value Command(std::string_view type);
foundation::json::Value Command(std::string_view type, foundation::json::Value data);

// --- Copies of generated tables
template <class S>
std::string Text(const S* string) {
    return string ? string->str() : std::string();
}

template <class T>
GameStepReward StepRewardOf(const T& table) {
    GameStepReward reward;
    reward.Progress = Text(table.progress());
    if (const auto* given = table.reward()) {
        reward.HasReward = true;
        reward.Reward = {Text(given->type()), Text(given->sub_type()), Text(given->amount()),
                         Text(given->value())};
    }
    reward.Status = static_cast<StepRewardStatus>(table.status());
    return reward;
}

// In message order; an absent vector or entry gives nothing.
template <class V>
StepRewards StepRewardsOf(const V* vector) {
    StepRewards rewards;
    if (vector == nullptr) {
        return rewards;
    }
    for (const auto* entry : *vector) {
        if (entry != nullptr) {
            rewards.push_back(StepRewardOf(*entry));
        }
    }
    return rewards;
}

template <class T>
ClientReward ClientRewardOf(const T& table) {
    return {Text(table.reward()), Text(table.place()), Text(table.progress()), Text(table.coins()),
            Text(table.overtaken())};
}

}  // namespace features::competitions::Competition2Shared::Reading
