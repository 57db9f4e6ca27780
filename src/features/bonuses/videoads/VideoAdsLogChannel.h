#pragma once
// The log channel of the video-ads feature and its reward info popup ("[ads] ..."), registered
// with the feature.

#include <string_view>

namespace features::bonuses::VideoAds {

inline constexpr std::string_view LogChannelName = "ads";

}  // namespace features::bonuses::VideoAds
