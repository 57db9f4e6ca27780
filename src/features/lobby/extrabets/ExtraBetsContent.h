#pragma once
// The compiled-in content of the extra bets (namespace features::lobby::ExtraBets): the play
// scene's tab "extrabets/teaser/tab teaser", the panel "extrabets/prefabs/teaser/GameView
// Teaser", the history overlay "extrabets/scenes/historyLayer" with its reward rows and the
// help overlay "extrabets/scenes/infolayer" with its four pages. The round lobby tiles of the
// games of category "extra-bet" in the running cluster "extra-bet" show the overlay
// "extrabets/prefabs/lobby/GameIconOverlay", a "+" badge in the upper right corner (registered
// with the tiles' GameIconRegistry).
//
//   ExtraBets::RegisterExtraBetsContent({"default"});   // before the skin index is built
//
// The panel takes the left GameTeaserLoaderWidth of the screen and leaves the rest
// ("PageArea") to the game page. From the top: the title with HelpButton and HistoryButton,
// the prize with the spin animation, the reward and the miss marker over it, the size with
// MinusButton and PlusButton, the on/off switch SwapButton, and the NoChips marker with its
// ShopButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::lobby::ExtraBets {

inline constexpr std::string_view GameIconOverlayAddress =
    "extrabets/prefabs/lobby/GameIconOverlay";

void RegisterExtraBetsContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::ExtraBets
