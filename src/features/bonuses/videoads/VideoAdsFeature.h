#pragma once
// VideoAds::Feature: the rewarded videos' teasers in the lobby's feature list and the feature
// bar (namespace features::bonuses::VideoAds, feature "videoads"), offered only on builds
// where ads are allowed.
//
//   auto* videoAds = VideoAds::Feature::Instance();
//   videoAds->GetFeatureTeaser();   // none on a build without ads
//
// Its initialisation reads VideoAdManager::AllowedOnPlatform (the ad wrapper is made before
// the features start) and adds the teasers, each with the priority of the teaser
// configuration.
//
// Rules: main thread only.

#include <optional>
#include <string_view>

#include "core/feature/BaseFeature.h"

namespace features::bonuses::VideoAds {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view FeatureTeaserPath = "videoads/teaser/Feature Teaser";
    static constexpr std::string_view BarTeaserPath = "videoads/teaser/Bar Teaser";

    bool AdsAllowedOnPlatform() const { return _adsAllowedOnPlatform; }

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    bool _adsAllowedOnPlatform = false;
};

}  // namespace features::bonuses::VideoAds
