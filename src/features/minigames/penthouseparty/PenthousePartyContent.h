#pragma once
// The penthouse challenge's compiled-in scenes and templates (namespace
// features::minigames::PenthouseParty): the info layer, the game teaser and the big, feature,
// bar and tab teasers.

#include <string>
#include <vector>

namespace features::minigames::PenthouseParty {

void RegisterPenthousePartyContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::PenthouseParty
