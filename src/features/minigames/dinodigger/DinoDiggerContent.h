#pragma once
// The digging game's compiled-in scenes: the shop and the reward popup.

#include <string>
#include <vector>

namespace features::minigames::DinoDigger {

void RegisterDinoDiggerContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::DinoDigger
