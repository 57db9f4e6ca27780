#pragma once
// The football event's compiled-in scenes and teaser (namespace features::minigames::Worldcup):
// the main overlay, the collect and help popups and the lobby teaser.

#include <string>
#include <vector>

namespace features::minigames::Worldcup {

void RegisterWorldcupContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::Worldcup
