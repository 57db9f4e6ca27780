#include "features/bonuses/dailyloginbonus/DailyLoginBonusData.h"

#include <algorithm>

namespace features::bonuses::DailyLoginBonus {

bool DataResponse::HasCollectableReward() const {
    return std::any_of(Rewards.Entries.begin(), Rewards.Entries.end(),
                       [](const auto& entry) { return entry.second.IsCollectable(); });
}

const std::vector<SubscriptionReward>& DataResponse::SubscriptionRewardsOf(std::int32_t day) const {
    static const std::vector<SubscriptionReward> none;
    const auto* rewards = SubscriptionRewards.Find(day);
    return rewards ? *rewards : none;
}

}  // namespace features::bonuses::DailyLoginBonus
