/*
 * Asks the running scenes manager to show the reward info popup by its address; without a manager
 * nothing happens.
 */
#include "features/bonuses/videoads/VideoAdsController.h"

#include <string>

#include "core/scenes/ScenesManager.h"

namespace features::bonuses::VideoAds {

void VideoAdsController::ShowRewardInfoLayer() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(RewardInfoLayerAddress));
    }
}

}  // namespace features::bonuses::VideoAds
