/*
 * Turns a tap on the teaser into a call to the controller on the same object, which opens the
 * popup.
 */
#include "features/bonuses/videoads/VideoAdsTeaser.h"

#include "features/bonuses/videoads/VideoAdsController.h"
#include "platform/engine/Object.h"

namespace features::bonuses::VideoAds {

void VideoAdsTeaser::Clicked() {
    if (auto* controller = GetObject().GetComponent<VideoAdsController>()) {
        controller->ShowRewardInfoLayer();
    }
}

}  // namespace features::bonuses::VideoAds
