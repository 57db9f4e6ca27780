#pragma once
// EquipCosmeticScene: the popup after a collected consolation group (namespace
// features::minigames::XmasLottery): the group's picture and items, and the question whether
// to put them on now. Yes opens the profile's avatar view; both answers close the popup.
// Without "collected" (a CollectedGroup) it logs its error and closes.
//
// Rules: main thread only. The fields are set by the scene template.

#include <optional>

#include "core/scenes/SceneController.h"
#include "features/minigames/xmaslottery/IconSwitchOff.h"
#include "features/minigames/xmaslottery/RewardsGroup.h"
#include "platform/engine/Ref.h"

namespace ui {
class RewardItem;
}
namespace features::profile::Profile {
class AvatarRewardPrefab;
}

namespace features::minigames::XmasLottery {

class EquipCosmeticScene : public core::scenes::SceneController {
public:
    // --- Set in the scene template
    platform::engine::Ref<ui::RewardItem> effectImg;
    platform::engine::Ref<ui::RewardItem> frameImg;
    platform::engine::Ref<ui::RewardItem> hatImg;
    platform::engine::Ref<profile::Profile::AvatarRewardPrefab> profilePic;

    const std::optional<CollectedGroup>& Collected() const { return _collected; }

    void OnTapYes();
    void OnTapNo();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<CollectedGroup> _collected;
    IconSwitchOff _iconSwitchOff;
};

}  // namespace features::minigames::XmasLottery
