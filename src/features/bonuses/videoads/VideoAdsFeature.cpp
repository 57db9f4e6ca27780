/*
 * Offers the two video-ad teasers only where ads are allowed, by a flag that initialisation reads
 * once and both getters check.
 */
#include "features/bonuses/videoads/VideoAdsFeature.h"

#include <string>

#include "services/ads/VideoAdManager.h"

namespace features::bonuses::VideoAds {

platform::engine::Task<void> Feature::InitializeAsync() {
    const auto* ads = services::ads::VideoAdManager::Running();
    // Set before AddTeaser, as the getters return none while it is false. No running manager
    // counts as not allowed.
    _adsAllowedOnPlatform = ads && ads->AllowedOnPlatform();
    AddTeaser();
    co_return;
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    if (!_adsAllowedOnPlatform) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserPath));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    if (!_adsAllowedOnPlatform) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserPath));
}

}  // namespace features::bonuses::VideoAds
