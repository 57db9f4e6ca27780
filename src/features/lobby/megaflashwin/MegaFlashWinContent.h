#pragma once
// The compiled-in content of the mega flash win (namespace features::lobby::MegaFlashWin): the
// tile overlay "megaflashwin/prefabs/GameIconOverlay" (a dimmed cover with a lightning badge,
// blocking the tile's play rule; on the lobby tiles of the games of category "flash", registered
// with the tiles' GameIconRegistry) and the popup "megaflashwin/scenes/BuyLayer".
//
//   MegaFlashWin::RegisterMegaFlashWinContent({"default"});   // before the skin index is built
//
// The buy layer: a dimmed backdrop and a window with the tabs SingleTab and BundleTab over two
// views. Single: the game's thumbnail, the remaining time, the title with the game's name, the
// day and week options (their time and price) with DayButton and WeekButton, and the bundle
// hint. Bundle: the remaining time, the strip of the event's games, the bundle's time and price
// with BundleButton. And a CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::lobby::MegaFlashWin {

inline constexpr std::string_view GameIconOverlayAddress = "megaflashwin/prefabs/GameIconOverlay";

void RegisterMegaFlashWinContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::MegaFlashWin
