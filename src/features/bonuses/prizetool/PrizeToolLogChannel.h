#pragma once
// The log channel of the prize tool's lines ("[prizetool] ..."), registered with the feature.

#include <string_view>

namespace features::bonuses::PrizeTool {

inline constexpr std::string_view LogChannelName = "prizetool";

}  // namespace features::bonuses::PrizeTool
