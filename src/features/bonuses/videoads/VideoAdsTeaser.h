#pragma once
// VideoAds::VideoAdsTeaser: the view of both video-ads teasers (namespace
// features::bonuses::VideoAds); a tap opens the reward info popup through the teaser's
// VideoAdsController.
//
// Rules: main thread only.

#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::bonuses::VideoAds {

class VideoAdsTeaser : public ui::DefaultFeatureTeaser {
protected:
    void Clicked() override;
};

}  // namespace features::bonuses::VideoAds
