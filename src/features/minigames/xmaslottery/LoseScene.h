#pragma once
// XmasLottery::LoseScene: the draw's lose scene with its three consolation groups (namespace
// features::minigames::XmasLottery). The groups are the user-actions event's last answer; a
// tapped group shows its details, whose collect performs "xmas23" with the group's id. A good
// answer closes the scene and opens the equip popup with "collected" = the group's
// CollectedGroup; a
// failure enables the collect button again and the scene stays.
//
// Rules: main thread only. The fields are set by the scene template.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::minigames::XmasLottery {

class RewardDetailsView;
class RewardsGroup;
class SelectRewardView;

class LoseScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view EquipCosmeticsAddress =
        "xmaslottery/scenes/equipcosmeticsscene";
    static constexpr std::string_view CollectedParameter = "collected";

    // --- Set in the scene template
    platform::engine::Ref<SelectRewardView> selectReward;
    platform::engine::Ref<RewardDetailsView> rewardDetails;
    bool isTestMode = false;

    void GroupSelected(RewardsGroup& group);
    void BackToSelectRewardView();
    void RequestCollectGroup(RewardsGroup& group);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _collect;
    platform::engine::Subscription _groupClicked;
};

}  // namespace features::minigames::XmasLottery
