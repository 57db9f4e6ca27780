#pragma once
// RewardIcon: one reward's icon in a stage item (namespace features::calendars::PlusCalendar).
//
// Rules: main thread only.

#include <vector>

#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"

namespace ui {
class RewardItem;
}

namespace features::calendars::PlusCalendar {

class RewardIcon : public platform::engine::Component {
public:
    // --- Set in the template
    ui::RewardItem* rewardItem = nullptr;

    void SetReward(const core::data::RewardHelper::Reward& reward);
};

// Icons 0 to 3 show the rewards at their positions; an icon without a reward hides.
void FillRewardIcons(const std::vector<RewardIcon*>& icons,
                     const std::vector<core::data::SerializedReward>& rewards);

}  // namespace features::calendars::PlusCalendar
