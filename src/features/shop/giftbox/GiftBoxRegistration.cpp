// The gift box: the feature, its popup, its player line, its log channel and its reach to the
// running video-ad manager.

#include <functional>
#include <utility>

#include "core/feature/FeatureRegistry.h"
#include "core/feature/FeatureServices.h"
#include "features/shop/giftbox/GiftBoxContent.h"
#include "features/shop/giftbox/GiftBoxFeature.h"
#include "features/shop/giftbox/GiftBoxLine.h"
#include "features/shop/giftbox/GiftBoxLogChannel.h"
#include "services/ads/VideoAdManager.h"

namespace features::shop::GiftBox {

namespace {

void InstallHooks() {
    Feature::Services services;
    services.videoAds = &services::ads::VideoAdManager::Running;
    // Read at each call: the app's feature services may be installed after this hook.
    services.isReloading = [] {
        const auto& reloading = core::feature::Services().isReloading;
        return reloading && reloading();
    };
    services.subscribeAppReload = [](std::function<void()> handler) {
        const auto& subscribe = core::feature::Services().subscribeAppReload;
        return subscribe ? subscribe(std::move(handler)) : platform::engine::Subscription();
    };
    Feature::SetServices(std::move(services));
}

}  // namespace

}  // namespace features::shop::GiftBox

CASINO_FEATURE_REGISTRATION(shop, giftbox) {
    namespace GiftBox = features::shop::GiftBox;
    registration.AddComponent<GiftBox::Feature>("GiftBox", "giftbox", 490);
    registration.AddContent(&GiftBox::RegisterGiftBoxContent);
    registration.AddPlayerLine<GiftBox::GiftBoxLine>();
    registration.AddLogChannel(GiftBox::LogChannelName);
    registration.AddHooks(&GiftBox::InstallHooks,
                          [] { return GiftBox::Feature::GetServices().Unset(); });
}
