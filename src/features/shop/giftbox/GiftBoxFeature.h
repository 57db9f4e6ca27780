#pragma once
// GiftBox::Feature ("giftbox"): after every rewarded video of the placement Default, the popup
// "adgift/scenes/GiftBox" with closed gift boxes to pick from (namespace
// features::shop::GiftBox; log channel "giftbox").
//
//   GiftBox::Feature::SetServices({.videoAds = &VideoAdManager::Running});   // registration
//
// The feature only follows VideoAdManager::RewardedVideoSuccess of the running video-ad
// manager, from its initialisation until the app reloads (OnAppReload) or the feature goes.
// The placements Reduction and Double open nothing, nor does Default while the app reloads.
//
// Rules: main thread only.

#include <functional>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/shop/giftbox/GiftBoxLogChannel.h"
#include "platform/engine/Event.h"
#include "services/ads/RewardedVideoPlacement.h"

namespace services::ads {
class VideoAdManager;
}

namespace features::shop::GiftBox {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using Placement = services::ads::RewardedVideoAd::PlacementType;

    static constexpr std::string_view GiftBoxScenePath = "adgift/scenes/GiftBox";
    static constexpr std::string_view LogTag = LogChannelName;

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // App::VideoAds, the running video-ad manager. Empty or null: no video is followed.
        std::function<services::ads::VideoAdManager*()> videoAds;
        // App::IsReloading. Empty: the app is not reloading.
        std::function<bool()> isReloading;
        // App::OnAppReload, subscribing the handler. Empty: no subscription.
        std::function<platform::engine::Subscription(std::function<void()>)> subscribeAppReload;
        // ScenesManager::ShowPopupScene without parameters. Empty: the running scene manager's.
        std::function<void(std::string_view address)> showPopupScene;

        // "GiftBoxServices.<member>" of every empty member that the registration installs.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    void OnRewardedVideoSuccess(Placement placement);
    // Ends both subscriptions (the app is about to reload).
    void ClearEvents();
    bool IsFollowingVideos() const { return _videoSuccess.Active(); }

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    platform::engine::Subscription _videoSuccess;
    platform::engine::Subscription _appReload;
};

}  // namespace features::shop::GiftBox
