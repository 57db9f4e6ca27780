#pragma once
// The log channel of the feature's lines ("[BetSelectScene] ..."), registered with the feature.

#include <string_view>

namespace features::lobby {

inline constexpr std::string_view BetSelectLogChannel = "BetSelectScene";

}  // namespace features::lobby
