#pragma once
// The compiled-in content of the slot race (namespace features::competitions::SlotRace): the
// teasers "slotrace/teaser/..." (feature, bar, big, tab, lobby and the game teaser
// "GameViewTeaser" with its status views, race track, racers and leaderboard) and the overlays
// "slotrace/Flag Bonus" and "slotrace/Help".
//
//   SlotRace::RegisterSlotRaceContent({"default"});   // before the skin index is built
//
// The game teaser takes the left PanelWidth of the screen and leaves the rest ("PageArea") to
// the game page. From the top: the title with ScoreButton and InfoButton, the track (a closed
// lap of Track points, its two lanes, the lap and place displays and LeaderBoardButton), the
// status views over the track (ConnectingView shown first) and the leaderboard.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::competitions::SlotRace {

inline constexpr double PanelWidth = 480;

void RegisterSlotRaceContent(std::vector<std::string> skinLabels);

}  // namespace features::competitions::SlotRace
