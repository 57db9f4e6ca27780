#pragma once
// The log channel of the trophy shop's lines ("[trophyshop] ..."), registered with the feature.

#include <string_view>

namespace features::progression::TrophyShop {

inline constexpr std::string_view LogChannelName = "trophyshop";

}  // namespace features::progression::TrophyShop
