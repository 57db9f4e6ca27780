// The feature framework: the running features, the teaser actions on the games, and the
// rewards the features handle or extend.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/data/RewardHelper.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserActionsManager.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "services/ads/VideoAdManager.h"
#include "ui/teasers/DefaultTeaser.h"

namespace app::wiring {

namespace {

// Hands the same key and reward objects to each feature in the order of Features(), so a change
// one feature makes is seen by the features after it and by the caller. There is no IsEnabled()
// check here, unlike RewardExtension; a feature that must ignore rewards while disabled has to do
// so itself.
void HandleReward(std::string& key, core::data::SerializedReward& reward) {
    for (auto* feature : Features()) {
        feature->HandleReward(key, reward);
    }
}

// The first enabled feature's extension scene for the reward key; "" for none.
std::string RewardExtension(const std::string& key) {
    for (auto* feature : Features()) {
        // A disabled feature is not asked, even if it would have an address for the key.
        if (!feature->IsEnabled()) {
            continue;
        }
        // The order of Features() decides between features. If the first enabled one answers ""
        // and the second answers "x/y", the result is "x/y" and a third is not asked.
        if (auto address = feature->GetRewardExtension(key); !address.empty()) {
            return address;
        }
    }
    return std::string();
}

// The teaser's offer is always forced.
void TriggerTeaserOffer(const std::string& slug, const std::string& zone,
                        const std::string& action) {
    // Without a running app or its offer object the trigger is dropped; the teaser is not told.
    if (auto* app = Running(); app && app->Offer()) {
        app->Offer()->Trigger(slug, true, zone, action, std::nullopt);
    }
}

void StartInterstitialOnTeaser() {
    if (auto* app = Running(); app && app->VideoAds()) {
        app->VideoAds()->StartInterstitialOnTeaser();
    }
}

core::feature::TeaserActionServices TeaserActions() {
    // The games are passed as a lookup instead of a pointer, and it answers null while no data
    // store runs.
    auto actions = core::feature::BindTeaserActions([] {
        auto* data = Data();
        return data ? &data->Games() : nullptr;
    });
    // Set after BindTeaserActions has returned the struct, so these three replace whatever the
    // binding put in those members.
    actions.triggerOffer = &TriggerTeaserOffer;
    actions.startInterstitialOnTeaser = &StartInterstitialOnTeaser;
    actions.showRewardVideoInfo = &services::ads::VideoAdManager::ShowRewardVideoInfo;
    return actions;
}

}  // namespace

void InstallFeatures() {
    auto features = core::feature::BoundToRunningApp(&Features);
    features.mainSocket = []() -> core::network::CasinoSocket* {
        auto* app = Running();
        return app ? app->Socket() : nullptr;
    };
    features.isReloading = [] {
        auto* app = Running();
        return app && app->IsReloading();
    };
    // OnAppReload belongs to the App class and not to one app, so a feature can subscribe with no
    // app running. The subscription goes back to the caller, who owns it.
    features.subscribeAppReload = [](std::function<void()> handler) {
        return App::OnAppReload.SubscribeScoped(std::move(handler));
    };
    core::feature::SetServices(std::move(features));
    core::feature::TeaserActionsManager::SetServices(TeaserActions());
    core::Teasers::Teaser::SetViewLoader(core::Teasers::Teaser::AssetLayerViewLoader());
    core::Teasers::Teaser::SetViewInitializer(&ui::DefaultTeaser::InitializeView);

    core::data::RewardHelper::RewardServices rewards;
    rewards.handleReward = &HandleReward;
    rewards.rewardExtension = &RewardExtension;
    rewards.addressExists = [](const std::string& address) {
        return foundation::AssetManager::DoesAddressableExist(address);
    };
    core::data::RewardHelper::SetServices(std::move(rewards));
}

}  // namespace app::wiring
