/*
 * Turns one consolation group's data into the picture and items of its view. UpdateView also keeps
 * the converted rewards, which Collected copies out once the group is won. The icon switch-off
 * starts with each UpdateView, advances in Update and stops when the view is destroyed.
 */
#include "features/minigames/xmaslottery/RewardsGroup.h"

#include "features/minigames/xmaslottery/XmasLotteryLogChannel.h"
#include "features/profile/legacy/AvatarRewardPrefab.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "ui/RewardItem.h"

namespace features::minigames::XmasLottery {

void RewardsGroup::Initialize(const std::optional<bonuses::UserActions::RewardsGroupData>& data) {
    // Refused data leaves _data as it was, so on a fresh group Data() stays empty and the details
    // view fills no item from it.
    if (!data || data->Rewards.empty()) {
        foundation::Log::Error("Xmas-Lottery23 - RewardsGroup: Data is null or empty",
                               LogChannelName);
        return;
    }
    _data = data;
    UpdateView();
}

// Dereferences _data unchecked; Initialize is the only caller and sets it first.
void RewardsGroup::UpdateView() {
    _iconSwitchOff.Start({effectImg, frameImg, hatImg});
    for (const auto& reward : _data->Rewards) {
        if (reward.Type == "avatar") {
            _profilePicUrl = reward.Data;
            if (auto* picture = profilePic.Get()) {
                picture->SetAvatar(reward.Data);
            }
            continue;
        }
        if (reward.Type != "cosmetic") {
            continue;
        }
        // Keeps the reward even when its item is missing, so Collected still carries it. A second
        // reward of the same sub-type replaces the first.
        const auto set = [&](std::optional<Reward>& kept,
                             const platform::engine::Ref<ui::RewardItem>& item) {
            kept = core::data::RewardHelper::ToReward(reward);
            if (auto* shown = item.Get()) {
                shown->SetReward(*kept);
                if (shown->Icon()) {
                    shown->Icon()->GetObject().SetActive(false);
                }
            }
        };
        if (reward.SubType == "effect") {
            set(_effect, effectImg);
        } else if (reward.SubType == "frame") {
            set(_frame, frameImg);
        } else if (reward.SubType == "hat") {
            set(_hat, hatImg);
        }
    }
}

void RewardsGroup::OnTap() {
    OnClick.Raise(*this);
}

void RewardsGroup::Update() {
    _iconSwitchOff.Tick(platform::engine::Time::DeltaTime());
}

void RewardsGroup::OnDestroy() {
    _iconSwitchOff.Stop();
}

}  // namespace features::minigames::XmasLottery
