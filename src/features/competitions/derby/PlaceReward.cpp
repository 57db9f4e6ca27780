/*
 * Reveals a reward slot by activating its container before the item gets the reward; either
 * reference may be empty without stopping the other.
 */
#include "features/competitions/derby/PlaceReward.h"

#include "core/data/RewardHelper.h"
#include "platform/engine/Object.h"
#include "ui/RewardItem.h"

namespace features::competitions::Derby {

void PlaceReward::Set(const core::data::RewardHelper::Reward& reward) {
    if (auto* container = rewardItemContainer.Get()) {
        container->SetActive(true);
    }
    if (auto* item = rewardItem.Get()) {
        item->SetReward(reward);
    }
}

}  // namespace features::competitions::Derby
