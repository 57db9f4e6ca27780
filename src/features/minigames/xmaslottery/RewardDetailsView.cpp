/*
 * Distributes a tapped group's rewards over the details items and plays their fly-in from that
 * group. UpdateView has to run before the view is shown, because OnVisible and OnTapCollect work
 * on the target it stores. The target is held as a Ref, so both check it again before use. A tap
 * on collect hands the group to the listeners of OnCollectGroup, and CollectFailed is their way
 * back to an enabled button.
 */
#include "features/minigames/xmaslottery/RewardDetailsView.h"

#include "core/data/RewardHelper.h"
#include "core/scenes/SceneController.h"
#include "features/minigames/xmaslottery/RewardsGroup.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"

namespace features::minigames::XmasLottery {

std::vector<double> RewardDetailsView::FlyInDelays(std::size_t count, double delay) {
    std::vector<double> delays;
    for (std::size_t i = 0; i < count; ++i) {
        // i stays below count, so the unsigned count - i never drops under 1: 4 items at 0.2 give
        // 0.8, 0.6, 0.4, 0.2.
        delays.push_back(static_cast<double>(count - i) * delay);
    }
    return delays;
}

CosmeticRewardItem* RewardDetailsView::ItemOf(CosmeticsTypes type) {
    // The lookup is built on first use; emplace keeps the first item when two share a type, and
    // items added to rewards afterwards are not picked up.
    if (_rewardItems.empty()) {
        for (const auto& item : rewards) {
            if (auto* shown = item.Get()) {
                _rewardItems.emplace(shown->type, item);
            }
        }
    }
    const auto found = _rewardItems.find(type);
    return found == _rewardItems.end() ? nullptr : found->second.Get();
}

void RewardDetailsView::UpdateView(RewardsGroup& group) {
    _targetGroup = platform::engine::Ref<RewardsGroup>(group);
    if (!group.Data()) {
        return;
    }
    for (const auto& reward : group.Data()->Rewards) {
        CosmeticRewardItem* item = nullptr;
        if (reward.Type == "avatar") {
            item = ItemOf(CosmeticsTypes::ProfilePic);
        } else if (reward.Type == "cosmetic" && reward.SubType == "effect") {
            item = ItemOf(CosmeticsTypes::Effect);
        } else if (reward.Type == "cosmetic" && reward.SubType == "frame") {
            item = ItemOf(CosmeticsTypes::Frame);
        } else if (reward.Type == "cosmetic" && reward.SubType == "hat") {
            item = ItemOf(CosmeticsTypes::Hat);
        }
        if (item) {
            item->Initialize(core::data::RewardHelper::ToReward(reward));
        }
    }
}

void RewardDetailsView::OnVisible() {
    auto* group = _targetGroup.Get();
    auto* controller = GetObject().GetComponentInParent<core::scenes::SceneController>();
    const auto* camera = controller ? controller->Camera() : nullptr;
    const auto delays = FlyInDelays(rewards.size(), animationDelay);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto* item = rewards[i].Get();
        // A missing item is skipped but keeps its place in the delays.
        if (!item) {
            continue;
        }
        const auto from = group ? foundation::ExtensionMethods::CalculateRelativeAnchoredPos(
                                      group->GetObject().GetTransform(),
                                      platform::ui::AsRect(item->GetObject()), camera)
                                : platform::engine::Vector2{};
        item->Move(from, animationSpeed, animationEase, delays[i]);
    }
}

void RewardDetailsView::OnTapCollect() {
    auto* group = _targetGroup.Get();
    if (auto* button = collectBtn.Get()) {
        // Disabled before the raise, so a second tap raises nothing while the request runs, and a
        // listener that calls CollectFailed at once still leaves the button enabled.
        button->SetInteractable(false);
    }
    if (group) {
        OnCollectGroup.Raise(*group);
    }
}

void RewardDetailsView::CollectFailed() {
    if (auto* button = collectBtn.Get()) {
        button->SetInteractable(true);
    }
}

}  // namespace features::minigames::XmasLottery
