#pragma once
// The suitcase game's compiled-in content (namespace features::minigames::RichSpoils): the game
// scene "richspoils/Scenes/GameScene" (board of 10 suitcases, prize list, banker, claim, sound
// toggle and the jukebox of "richspoils/sounds/..."), the info scene, the four teaser templates
// and the toast "richspoils/notification/Notification".
//
//   RichSpoils::RegisterRichSpoilsContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace features::minigames::RichSpoils {

// Suitcases on the board, places in the rack and items of the prize list.
inline constexpr int LayoutSuitcases = 10;

void RegisterRichSpoilsContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::RichSpoils
