/*
 * Builds the popup's items from the scene parameter, folding rewards with equal keys into one
 * item, and sends the collect command when the player confirms.
 */
#include "features/minigames/dinodigger/RewardLayer.h"

#include <any>
#include <vector>

#include "core/data/RewardHelper.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/DinoDiggerLogChannel.h"
#include "features/minigames/dinodigger/RewardItem.h"
#include "features/minigames/dinodigger/SoundController.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"

namespace features::minigames::DinoDigger {

std::string RewardLayer::MergeKey(const RewardData& reward) {
    return reward.Type + reward.Multiplier;
}

RewardItem* RewardLayer::Item(const std::string& key) const {
    const auto it = _items.find(key);
    // Null for an unknown key and also for an item that has since been destroyed.
    return it == _items.end() ? nullptr : it->second.Get();
}

void RewardLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto* value = parameter.Find(RewardsParameter);
    if (!value) {
        return;
    }
    // The pointer form of any_cast yields null for a wrong type instead of throwing, so one test
    // covers both a wrong type and an empty list.
    const auto* rewards = std::any_cast<std::vector<RewardData>>(value);
    if (!rewards || rewards->empty()) {
        foundation::Log::Error("Invalid Scene parameter : rewards", LogChannelName);
        return;
    }
    auto* holder = rewardsHolder.Get() ? rewardsHolder.Get() : &GetObject();
    for (const auto& reward : *rewards) {
        const auto key = MergeKey(reward);
        // Two rewards with the same key and amounts 100 and 50 end as one item holding 150.
        if (auto* item = Item(key)) {
            item->AddToRewardAmount(core::data::RewardHelper::ToReward(reward).Amount());
            continue;
        }
        if (!rewardItemTemplate) {
            continue;
        }
        auto& item = rewardItemTemplate(*holder);
        item.Initialize(reward, delayAmongRewards);
        item.Show();
        _items[key] = platform::engine::Ref<RewardItem>(item);
    }
}

void RewardLayer::OnTapCollect() {
    CloseScene();
    SoundController::Play(SfxList::collect_button_press);
    auto* event = Event::Instance();
    // With no event or no service the popup still closes and nothing is sent.
    if (auto* service = event ? event->Service() : nullptr) {
        service->SendCollectCommand();
    }
}

}  // namespace features::minigames::DinoDigger
