/*
 * Turns feature-level wishes into calls on the running scene manager or, for the shop, on the
 * service callback that opens a feature. The purchase result is chosen from the goods in the
 * server's answer, and an event is raised once the matching popup has been requested. Nothing is
 * stored between calls.
 */
#include "core/scenes/SceneHelper.h"

#include <algorithm>
#include <utility>

#include "core/base/FeatureAddresses.h"
#include "core/data/RewardHelper.h"
#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"

namespace core::scenes {

namespace {

// Needs an exact, case-sensitive match on at least one good; an empty list gives false.
bool HasGoodsOfType(const network::ClosePurchaseResponse& response, std::string_view type) {
    return std::any_of(response.Goods.begin(), response.Goods.end(),
                       [type](const data::SerializedReward& good) { return good.Type == type; });
}

// May return null after logging the address, so callers check the result and give up without a
// second message.
ScenesManager* RunningOrWarn(std::string_view address) {
    auto* scenes = ScenesManager::Running();
    if (!scenes) {
        foundation::Log::Warning("No scene manager to open '" + std::string(address) + "'",
                                 ScenesManager::LogTag);
    }
    return scenes;
}

}  // namespace

void SceneHelper::ShowShop(const std::string& goTo) const {
    const auto& open = ScenesManager::Services().openFeatureMainScene;
    // The callback is tested before it is called, so an unset one ends in the same error as one
    // that returns false.
    if (!open || !open(std::string(ShopFeatureName), goTo)) {
        foundation::Log::Error("ShowShop: no feature '" + std::string(ShopFeatureName) + "'",
                               ScenesManager::LogTag);
    }
}

// Jokers are checked first: goods holding both subscription types open only the jokers popup. An
// empty address from FeatureAddresses also leads to the general popup.
void SceneHelper::ShowShopPurchaseResult(const network::ClosePurchaseResponse& finalResponse,
                                         bool /*wasSubscription*/) const {
    std::string subscriptionAddress;
    if (HasGoodsOfType(finalResponse, JokerSubscriptionType)) {
        subscriptionAddress = FeatureAddresses::Get(FeatureAddresses::JokersSubscriptionPurchased);
    } else if (HasGoodsOfType(finalResponse, ChipsSubscriptionType)) {
        subscriptionAddress = FeatureAddresses::Get(FeatureAddresses::ChipsSubscriptionPurchased);
    }
    if (!subscriptionAddress.empty()) {
        auto* scenes = RunningOrWarn(subscriptionAddress);
        if (!scenes) {
            return;
        }
        scenes->ShowPopupScene(subscriptionAddress);
        // Raised right after the request, so a listener can't take it as proof that the popup has
        // finished loading.
        SubscriptionPurchasedLayerDisplayed.Raise();
        return;
    }
    auto* scenes = RunningOrWarn(PurchasedSceneAddress);
    if (!scenes) {
        return;
    }
    scenes->ShowPopupScene(std::string(PurchasedSceneAddress),
                           SceneParameter(std::string(PurchaseResponseKey), finalResponse));
    PurchasedLayerDisplayed.Raise();
}

// The rewards are taken by value and moved into the parameter, so a caller that moves its vector
// in avoids a copy.
void SceneHelper::ShowPaymentBarBonusReward(std::vector<data::RewardHelper::Reward> rewards) const {
    if (auto* scenes = RunningOrWarn(PaymentBarBonusSceneAddress)) {
        scenes->ShowPopupScene(std::string(PaymentBarBonusSceneAddress),
                               SceneParameter(std::string(RewardsKey), std::move(rewards)));
    }
}

// Having no manager is silent here, unlike in the opening methods: there is no bar to close.
void SceneHelper::CloseFeatureBarScene() const {
    if (auto* scenes = ScenesManager::Running()) {
        scenes->CloseScene(std::string(FeatureBarSceneAddress), false);
    }
}

}  // namespace core::scenes
