#pragma once
// The log channel of the feature's lines ("[rudevavbar] ..."), registered with the feature.

#include <string_view>

namespace features::lobby {

inline constexpr std::string_view RudevavBarLogChannel = "rudevavbar";

}  // namespace features::lobby
