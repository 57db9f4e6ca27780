/*
 * Lists earned rewards in a popup and collects them once it closes. Initialize stores the rewards,
 * and their number decides how many collect calls follow.
 */
#include "features/shop/shopv2/BonusCollectScene.h"

#include <memory>

#include "core/network/requests/purchase/PurchaseOpenRequests.h"
#include "core/scenes/SceneHelper.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/RewardItem.h"

namespace features::shop::ShopV2 {

void BonusCollectScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (!parameter.ContainsKey(core::scenes::SceneHelper::RewardsKey)) {
        return;
    }
    foundation::ExtensionMethods::TryGetValueAs(parameter, core::scenes::SceneHelper::RewardsKey,
                                                _rewards);
    // The rewards are already stored here, so a missing container or template leaves the list
    // empty but closing still collects them. Without the parameter the count is zero and nothing
    // is sent.
    auto* container = rewardsContainer.Get();
    if (!container || !itemPrefab) {
        return;
    }
    for (const auto& reward : _rewards) {
        auto& copy = platform::engine::Instantiate(itemPrefab, "RewardItem", container);
        if (auto* item = copy.GetComponent<ui::RewardItem>()) {
            item->SetReward(reward);
        }
    }
}

void BonusCollectScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    CollectRewards(_rewards.size()).Forget(LogChannelName);
}

// Static and given a plain count, so it touches no scene member after the popup is gone. Two
// rewards run as collect, reload, collect, reload; the feature is looked up anew in each round
// because it may change during a wait.
platform::engine::Task<void> BonusCollectScene::CollectRewards(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        co_await std::make_shared<core::network::PaymentBarCollectRewardRequest>()->RequestAsync();
        if (auto* feature = Feature::Instance()) {
            co_await feature->LoadShopDataAsync();
        }
    }
}

}  // namespace features::shop::ShopV2
