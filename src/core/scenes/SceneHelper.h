#pragma once
// SceneHelper: shortcuts to the shop, the purchase-result popups, the payment-bar bonus popup
// and the feature bar, so that callers need not know those scenes' addresses (namespace
// core::scenes). Reached through ScenesManager::Helper, which makes a new one on every call.
//
//   ScenesManager::Helper().ShowShop("joker");
//   ScenesManager::Helper().ShowShopPurchaseResult(closeAnswer);
//   SceneHelper::PurchasedLayerDisplayed.Subscribe([] { ... });   // the shop reloads
//
// The shop is the main scene of the feature named "shopv2", found through
// ScenesServices::openFeatureMainScene; without it ShowShop logs an error on "overlay" and
// opens nothing. The popups open directly (ShowPopupScene) on the running scene manager;
// without one, a warning and nothing, and no event is raised.
//
// Rules: main thread only. The helper holds no state; only its two events are static.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace core::data::RewardHelper {
class Reward;
}
namespace core::network {
struct ClosePurchaseResponse;
}

namespace core::scenes {

class SceneHelper {
public:
    static constexpr std::string_view ShopFeatureName = "shopv2";
    static constexpr std::string_view FeatureBarSceneAddress = "featurebar/Scenes/FeatureBarScene";
    static constexpr std::string_view PurchasedSceneAddress = "shop/Scenes/Purchased/Purchased";
    static constexpr std::string_view PaymentBarBonusSceneAddress =
        "shop/Scenes/PaymentBarBonus/PaymentBarBonus";

    // Goods types of the two daily-login subscriptions.
    static constexpr std::string_view JokerSubscriptionType = "dlbJokerSubscription";
    static constexpr std::string_view ChipsSubscriptionType = "dlbChipsSubscription";

    // Parameter keys of the purchase-result and payment-bar bonus popups: the whole close
    // answer (a network::ClosePurchaseResponse) and the rewards
    // (std::vector<data::RewardHelper::Reward>).
    static constexpr std::string_view PurchaseResponseKey = "purchaseResponse";
    static constexpr std::string_view RewardsKey = "rewards";

    // Raised after the general purchase-result popup was asked for.
    static inline platform::engine::Event<> PurchasedLayerDisplayed;
    // Raised after one of the subscription purchase-result popups was asked for.
    static inline platform::engine::Event<> SubscriptionPurchasedLayerDisplayed;

    // Opens the shop's main scene on the page goTo ("chips", "joker" ...; empty: the default).
    void ShowShop(const std::string& goTo = {}) const;
    // The jokers subscription popup (FeatureAddresses::JokersSubscriptionPurchased) when the
    // goods hold a jokers subscription, else the chips one (ChipsSubscriptionPurchased) for a
    // chips subscription, else the general popup with the whole answer. wasSubscription
    // is accepted for the callers' sake and changes nothing: the goods decide.
    void ShowShopPurchaseResult(const network::ClosePurchaseResponse& finalResponse,
                                bool wasSubscription = false) const;
    void ShowPaymentBarBonusReward(std::vector<data::RewardHelper::Reward> rewards) const;
    // Closes the feature bar without going back to the previous overlay.
    void CloseFeatureBarScene() const;
};

}  // namespace core::scenes
