#pragma once
// RewardRow: one reward of a Plus offer's details (namespace features::calendars::PlusCalendar).
// Free spins read as "rewards.booster_spins" with their amount; a scratch card shows its value.
//
// Rules: main thread only.

#include "core/base/SerializedReward.h"
#include "platform/engine/Component.h"

namespace ui {
class RewardItem;
}

namespace features::calendars::PlusCalendar {

class RewardRow : public platform::engine::Component {
public:
    // --- Set in the template
    ui::RewardItem* rewardItem = nullptr;

    void Initialize(const core::data::SerializedReward& reward);
};

}  // namespace features::calendars::PlusCalendar
