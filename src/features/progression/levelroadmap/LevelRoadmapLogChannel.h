#pragma once
// The log channel of the level roadmap's lines ("[levelroadmap] ..."), registered with the
// feature.

#include <string_view>

namespace features::progression::LevelRoadmap {

inline constexpr std::string_view LogChannelName = "levelroadmap";

}  // namespace features::progression::LevelRoadmap
