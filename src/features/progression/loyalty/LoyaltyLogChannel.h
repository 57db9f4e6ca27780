#pragma once
// The log channel of the loyalty lines ("[loyalty] ..."), registered with the feature.

#include <string_view>

namespace features::progression::Loyalty {

inline constexpr std::string_view LogChannelName = "loyalty";

}  // namespace features::progression::Loyalty
