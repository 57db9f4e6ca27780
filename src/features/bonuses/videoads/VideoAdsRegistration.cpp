// The video ads: the feature "videoads" with its teasers, the reward info popup, the player
// lines of the ads' outcomes and of the popup's list, and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/bonuses/videoads/VideoAdLine.h"
#include "features/bonuses/videoads/VideoAdsContent.h"
#include "features/bonuses/videoads/VideoAdsFeature.h"
#include "features/bonuses/videoads/VideoAdsLogChannel.h"

CASINO_FEATURE_REGISTRATION(bonuses, videoads) {
    namespace VideoAds = features::bonuses::VideoAds;
    registration.AddComponent<VideoAds::Feature>("VideoAds", "videoads", 475);
    registration.AddContent(&VideoAds::RegisterVideoAdsContent);
    registration.AddPlayerLine<VideoAds::VideoAdLine>();
    registration.AddPlayerLine<VideoAds::RewardInfoLine>();
    registration.AddLogChannel(VideoAds::LogChannelName);
}
