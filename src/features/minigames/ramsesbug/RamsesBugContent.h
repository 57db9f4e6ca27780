#pragma once
// The wall event's compiled-in scenes and templates (namespace features::minigames::RamsesBug):
// the game overlay, the help popup, the five teasers and the bug toast.

#include <string>
#include <vector>

namespace features::minigames::RamsesBug {

void RegisterRamsesBugContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::RamsesBug
