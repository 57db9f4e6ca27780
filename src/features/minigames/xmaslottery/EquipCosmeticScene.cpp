/*
 * Shows the collected group and asks whether to put it on. Initialize reads the group from the
 * parameter, fills the picture and the three items, then starts the icon switch-off, which Update
 * drives with the frame time until OnDestroy stops it. Both answers end in CloseScene.
 */
#include "features/minigames/xmaslottery/EquipCosmeticScene.h"

#include "features/minigames/xmaslottery/LoseScene.h"
#include "features/minigames/xmaslottery/XmasLotteryEvent.h"
#include "features/minigames/xmaslottery/XmasLotteryLogChannel.h"
#include "features/profile/legacy/AvatarRewardPrefab.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Log.h"
#include "platform/engine/Time.h"
#include "ui/RewardItem.h"

namespace features::minigames::XmasLottery {

void EquipCosmeticScene::Initialize(const core::scenes::SceneParameter& parameter) {
    CollectedGroup group;
    // The key is LoseScene's own constant, the one it opens this popup with. Only a missing or
    // unreadable value is rejected; a group with some rewards absent passes.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, LoseScene::CollectedParameter,
                                                     group)) {
        foundation::Log::Error(
            "Xmas-Lottery23 - EquipCosmeticScene: Collected group is null or empty",
            LogChannelName);
        CloseScene();
        return;
    }
    // Stored only after the check, so Collected() stays empty for a popup that closes at once.
    _collected = group;
    if (auto* picture = profilePic.Get()) {
        picture->SetAvatar(group.ProfilePicUrl);
    }
    // Each reward is optional: an absent one leaves its item as the template set it.
    const auto show = [](const platform::engine::Ref<ui::RewardItem>& item,
                         const std::optional<core::data::RewardHelper::Reward>& reward) {
        if (auto* shown = item.Get(); shown && reward) {
            shown->SetReward(*reward);
        }
    };
    show(effectImg, group.EffectReward);
    show(frameImg, group.FrameReward);
    show(hatImg, group.HatReward);
    // Must follow the rewards, because Start switches the icons off at once and setting a reward
    // afterwards could bring one back until the next pass.
    _iconSwitchOff.Start({effectImg, frameImg, hatImg});
}

void EquipCosmeticScene::OnTapYes() {
    // The static call needs nothing from this popup, which closes right after it.
    Event::OpenProfileAtCosmetics();
    CloseScene();
}

void EquipCosmeticScene::OnTapNo() {
    CloseScene();
}

void EquipCosmeticScene::Update() {
    _iconSwitchOff.Tick(platform::engine::Time::DeltaTime());
}

void EquipCosmeticScene::OnDestroy() {
    // Stopped before the base class tears down, so a later Tick would return at once.
    _iconSwitchOff.Stop();
    SceneController::OnDestroy();
}

}  // namespace features::minigames::XmasLottery
