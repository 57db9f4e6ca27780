#pragma once
// The offer a rewarded video is watched for (namespace services::ads::RewardedVideoAd). The
// placement never reaches the ad service; it comes back with the outcome so that the listener
// knows which offer the video paid for.

#include <string_view>

namespace services::ads::RewardedVideoAd {

enum class PlacementType { Default = 0, Reduction = 1, Double = 2 };

constexpr std::string_view PlacementName(PlacementType placement) {
    switch (placement) {
        case PlacementType::Reduction:
            return "Reduction";
        case PlacementType::Double:
            return "Double";
        case PlacementType::Default:
            break;
    }
    return "Default";
}

}  // namespace services::ads::RewardedVideoAd
