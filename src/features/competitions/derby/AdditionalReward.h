#pragma once
// Derby::AdditionalReward: one step reward of the race on the derby's track or at its rest
// position (namespace features::competitions::Derby). Set makes the object stand for that step
// reward (its progress text and status); one without a reward is hidden, else its reward item
// shows the reward.
//
// Rules: main thread only.

#include <string>

#include "core/base/SerializedReward.h"
#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class RewardItem;
}

namespace features::competitions::Derby {

class AdditionalReward : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> reward;

    // The reward record of a step reward's reward (Type, Value as the amount, SubType).
    static core::data::SerializedReward ToSerialized(const Competition2Shared::Reward& reward);

    void Set(const Competition2Shared::GameStepReward& step);

    const std::string& Progress() const { return _progress; }
    Competition2Shared::StepRewardStatus Status() const { return _status; }
    bool IsCollected() const { return _isCollected; }
    void SetCollected() { _isCollected = true; }

private:
    std::string _progress;
    Competition2Shared::StepRewardStatus _status = Competition2Shared::StepRewardStatus::NONE;
    bool _isCollected = false;
};

}  // namespace features::competitions::Derby
