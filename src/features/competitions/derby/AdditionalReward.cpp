/*
 * Makes an object stand for one step reward of the race, converting the shared reward record into
 * the form its reward item is built from.
 */
#include "features/competitions/derby/AdditionalReward.h"

#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "platform/engine/Object.h"
#include "ui/RewardItem.h"

namespace features::competitions::Derby {

core::data::SerializedReward AdditionalReward::ToSerialized(
    const Competition2Shared::Reward& reward) {
    core::data::SerializedReward serialized;
    serialized.Type = reward.Type;
    serialized.Amount = reward.Value;
    serialized.SubType = reward.SubType;
    return serialized;
}

void AdditionalReward::Set(const Competition2Shared::GameStepReward& step) {
    // Stored before the early return, so a hidden step still reports its progress and status.
    _progress = step.Progress;
    _status = step.Status;
    if (!step.HasReward) {
        GetObject().SetActive(false);
        return;
    }
    if (auto* item = reward.Get()) {
        item->SetReward(core::data::RewardHelper::ToReward(ToSerialized(step.Reward)));
    }
}

}  // namespace features::competitions::Derby
