#pragma once
// The digging game's compiled-in scenes and templates: the shop, the reward and the rules
// popups, the feature and bar teasers.

#include <string>
#include <vector>

namespace features::minigames::DinoDigger {

void RegisterDinoDiggerContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::DinoDigger
