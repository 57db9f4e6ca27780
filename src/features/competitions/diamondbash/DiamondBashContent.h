#pragma once
// The compiled-in content of the gem race (namespace features::competitions::DiamondBash): the
// teasers "diamondbash/teasers/..." (game view, tab, lobby, event feature and big teaser) and
// the overlay "diamondbash/scenes/info_layer".
//
//   DiamondBash::RegisterDiamondBashContent({"default"});   // before the skin index is built
//
// The game teaser takes the left PanelWidth of the screen and leaves the rest ("PageArea") to
// the game page. Its views: "Prepare" (shown first), "Queued", "Start", "Play" (the header with
// gems and time, the track of GemCount gems, the left side 0 .. 14 running up, the right side
// 15 .. 29 running down, the racers' layer over it) and "Reward" with "CollectButton".
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::competitions::DiamondBash {

inline constexpr double PanelWidth = 480;
inline constexpr int GemCount = 30;

void RegisterDiamondBashContent(std::vector<std::string> skinLabels);

}  // namespace features::competitions::DiamondBash
