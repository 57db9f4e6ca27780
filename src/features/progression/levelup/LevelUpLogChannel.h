#pragma once
// The log channel of the level-up popups' lines ("[levelup] ..."), registered with the feature.

#include <string_view>

namespace features::progression::LevelUp {

inline constexpr std::string_view LogChannelName = "levelup";

}  // namespace features::progression::LevelUp
