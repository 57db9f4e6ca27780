#pragma once
// The compiled-in content of the derby (namespace features::competitions::Derby): the teasers
// "derby/teaser/..." (feature, bar, big, tab), the game teaser "derby/game/GameViewTeaser" with
// its views, race track, horses and leaderboard, and the overlays "derby/Scenes/HelpScene" and
// "derby/Scenes/FinishLine".
//
//   Derby::RegisterDerbyContent({"default"});   // before the skin index is built
//
// The game teaser takes the left PanelWidth of the screen and leaves the rest to the game page.
// From the top: the title with InfoButton, the oval track with its lane, rest positions and the
// user's place, the meta view (score and LeaderBoardButton), and the status views over the
// track (ConnectingView shown first).
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::competitions::Derby {

inline constexpr double PanelWidth = 480;

void RegisterDerbyContent(std::vector<std::string> skinLabels);

}  // namespace features::competitions::Derby
