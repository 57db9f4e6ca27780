#pragma once
// The compiled-in content of the video ads (namespace features::bonuses::VideoAds): the reward
// info popup "ads/scenes/rewardinfo" with its entry template, and the two teasers
// "videoads/teaser/Feature Teaser" and "videoads/teaser/Bar Teaser".

#include <string>
#include <vector>

namespace features::bonuses::VideoAds {

void RegisterVideoAdsContent(std::vector<std::string> skinLabels);

}  // namespace features::bonuses::VideoAds
