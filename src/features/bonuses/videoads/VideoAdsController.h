#pragma once
// VideoAdsController: the component of a button that explains rewarded videos (namespace
// features::bonuses::VideoAds); the teasers of the feature carry it.
//
//   object.AddComponent<VideoAdsController>().ShowRewardInfoLayer();
//
// Rules: main thread only.

#include <string_view>

#include "platform/engine/Component.h"

namespace features::bonuses::VideoAds {

class VideoAdsController : public platform::engine::Component {
public:
    // The same scene as VideoAdManager::RewardInfoAddress (addresses are case-insensitive).
    static constexpr std::string_view RewardInfoLayerAddress = "Ads/Scenes/RewardInfo";

    // Opens the reward info popup.
    void ShowRewardInfoLayer();
};

}  // namespace features::bonuses::VideoAds
