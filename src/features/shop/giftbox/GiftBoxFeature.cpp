/*
 * Turns a rewarded-video success into the gift box popup. InitializeAsync subscribes through the
 * hooks that SetServices stored, so hooks installed later do not change the existing
 * subscriptions. ClearEvents drops both, after which no further success reaches
 * OnRewardedVideoSuccess through them.
 */
#include "features/shop/giftbox/GiftBoxFeature.h"

#include <string>
#include <utility>

#include "core/scenes/ScenesManager.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"
#include "services/ads/VideoAdManager.h"

namespace features::shop::GiftBox {

namespace {

// A function-local static is built on first use, so registration code may call SetServices during
// static initialisation.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

}  // namespace

std::vector<std::string> Feature::Services::Unset() const {
    return platform::engine::UnsetHooks("GiftBoxServices").Check("videoAds", videoAds).Names();
}

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // The handlers hold a Ref instead of this, so a call after the feature is gone finds null and
    // does nothing.
    const platform::engine::Ref<Feature> self(this);
    if (const auto& subscribe = Installed().subscribeAppReload) {
        _appReload = subscribe([self] {
            if (auto* feature = self.Get()) {
                feature->ClearEvents();
            }
        });
    }
    const auto& videoAds = Installed().videoAds;
    if (auto* ads = videoAds ? videoAds() : nullptr) {
        _videoSuccess = ads->RewardedVideoSuccess.SubscribeScoped([self](Placement placement) {
            if (auto* feature = self.Get()) {
                feature->OnRewardedVideoSuccess(placement);
            }
        });
    }
    co_return;
}

void Feature::ClearEvents() {
    _videoSuccess.Reset();
    _appReload.Reset();
}

void Feature::OnRewardedVideoSuccess(Placement placement) {
    const auto& reloading = Installed().isReloading;
    if (placement != Placement::Default || (reloading && reloading())) {
        return;
    }
    // An installed hook replaces the scene manager. With neither a hook nor a running manager, the
    // success is dropped.
    if (const auto& hook = Installed().showPopupScene) {
        hook(GiftBoxScenePath);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(GiftBoxScenePath));
    }
}

}  // namespace features::shop::GiftBox
