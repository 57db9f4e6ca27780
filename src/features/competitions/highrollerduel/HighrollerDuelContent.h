#pragma once
// The compiled-in content of the high-roller duel (namespace
// features::competitions::HighrollerDuel): the teasers "highrollerduel/Teasers/..." (game
// view and tab) and the overlays "highrollerduel/Scenes/InfoScene", ".../WinScene" and
// ".../LoseScene".
//
//   HighrollerDuel::RegisterHighrollerDuelContent({"default"});   // before the skin index
//
// The game teaser takes the left PanelWidth of the screen and leaves the rest to the game
// page. Its views "BetView" (HighBet, MidBet, LowBet), "PaidView" (CancelButton) and
// "PreparingView" lie over the race: the header with the victory bonus and "InfoButton", the
// lights, the two chip stacks with their avatars, the round timer and the result plate, and
// the intro over it all.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::competitions::HighrollerDuel {

inline constexpr double PanelWidth = 480;

void RegisterHighrollerDuelContent(std::vector<std::string> skinLabels);

}  // namespace features::competitions::HighrollerDuel
