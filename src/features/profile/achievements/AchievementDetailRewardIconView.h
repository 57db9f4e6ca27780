#pragma once
// AchievementDetailRewardIconView: one reward row of the achievement detail popup (namespace
// features::profile::Achievements). The title reads "achievements.details_stage_reward" with
// "number" = the stage, or "achievements.details_total_num_of" for a reward of the whole
// achievement (stage 0). A cosmetic reward with a path shows its group's name
// ("cosmetics.type_<path in lower case>") as its amount.
//
//   row.SetReward(reward, 2);
//
// Rules: main thread only.

#include <cstdint>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::profile::Achievements {

class AchievementDetailRewardIconView : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<ui::LocalizedText> rewardTitle;

    void SetReward(const core::data::RewardHelper::Reward& reward, std::int32_t unlockStage);
};

}  // namespace features::profile::Achievements
