#pragma once
// The compiled-in scenes and templates of the win-target ladder (namespace
// features::leagues::ChipOlymp): the bar, tab, feature and game teasers, the level-up,
// level-down and info popups, and the ladder scene at its two addresses.

#include <string>
#include <vector>

namespace features::leagues::ChipOlymp {

void RegisterChipOlympContent(std::vector<std::string> skinLabels);

}  // namespace features::leagues::ChipOlymp
