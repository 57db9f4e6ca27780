#pragma once
// The level-up popups' compiled-in scenes (namespace features::progression::LevelUp):
// "levelup/scenes/LevelUp", "levelup/scenes/MaxLevel" and "levelup/scenes/MaxLevelHelp".

#include <string>
#include <string_view>
#include <vector>

namespace features::progression::LevelUp {

inline constexpr std::string_view LevelUpAddress = "levelup/scenes/LevelUp";
inline constexpr std::string_view MaxLevelAddress = "levelup/scenes/MaxLevel";
inline constexpr std::string_view MaxLevelHelpAddress = "levelup/scenes/MaxLevelHelp";

void RegisterLevelUpContent(std::vector<std::string> skinLabels);

}  // namespace features::progression::LevelUp
