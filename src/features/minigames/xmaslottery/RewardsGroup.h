#pragma once
// RewardsGroup: the view of one consolation group of the lose scene (namespace
// features::minigames::XmasLottery): a profile picture and the effect, frame and hat items.
// Rewards of type "avatar" set the picture; "cosmetic" with sub-type "effect", "frame" or
// "hat" the matching item; anything else is not shown. A tap raises the static OnClick.
//
// Rules: main thread only. The fields are set by the scene template.

#include <optional>
#include <string>

#include "core/data/RewardHelper.h"
#include "features/bonuses/useractions/UserActionsData.h"
#include "features/minigames/xmaslottery/IconSwitchOff.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class RewardItem;
}
namespace features::profile::Profile {
class AvatarRewardPrefab;
}

namespace features::minigames::XmasLottery {

// What the equip popup shows of a collected group: a copy, since the group's view closes with
// the lose scene before the popup opens.
struct CollectedGroup {
    std::string ProfilePicUrl;
    std::optional<core::data::RewardHelper::Reward> EffectReward;
    std::optional<core::data::RewardHelper::Reward> FrameReward;
    std::optional<core::data::RewardHelper::Reward> HatReward;
};

class RewardsGroup : public platform::engine::Component {
public:
    using Reward = core::data::RewardHelper::Reward;

    // Raised with the group view when any group is tapped.
    static inline platform::engine::Event<RewardsGroup&> OnClick;

    // --- Set in the scene template
    platform::engine::Ref<platform::engine::Object> animated;
    platform::engine::Ref<ui::RewardItem> effectImg;
    platform::engine::Ref<ui::RewardItem> frameImg;
    platform::engine::Ref<ui::RewardItem> hatImg;
    platform::engine::Ref<profile::Profile::AvatarRewardPrefab> profilePic;

    const std::optional<bonuses::UserActions::RewardsGroupData>& Data() const { return _data; }
    const std::string& ProfilePicUrl() const { return _profilePicUrl; }
    const std::optional<Reward>& EffectReward() const { return _effect; }
    const std::optional<Reward>& FrameReward() const { return _frame; }
    const std::optional<Reward>& HatReward() const { return _hat; }
    bool IconsSwitchedOff() const { return _iconSwitchOff.Running(); }
    CollectedGroup Collected() const { return {_profilePicUrl, _effect, _frame, _hat}; }

    void Initialize(const std::optional<bonuses::UserActions::RewardsGroupData>& data);
    void OnTap();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateView();

    std::optional<bonuses::UserActions::RewardsGroupData> _data;
    std::string _profilePicUrl;
    std::optional<Reward> _effect;
    std::optional<Reward> _frame;
    std::optional<Reward> _hat;
    IconSwitchOff _iconSwitchOff;
};

}  // namespace features::minigames::XmasLottery
