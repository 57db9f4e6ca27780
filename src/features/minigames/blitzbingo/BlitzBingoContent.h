#pragma once
// The bingo event's compiled-in content (namespace features::minigames::BlitzBingo): the round
// and help scenes, the lobby, feature, bar and tab teasers and the play scene's side view.

#include <string>
#include <vector>

namespace features::minigames::BlitzBingo {

void RegisterBlitzBingoContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::BlitzBingo
