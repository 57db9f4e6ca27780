#pragma once
// The compiled-in content of the game locks (namespace features::lobby): the tile overlays
// "lobby/prefabs/Level Lock Overlay" (a dimmed padlock with the level), "loyalty/
// game-icon-overlays/Loyalty Lock Overlay" (a dimmed lock with the tier's icon) and
// "lobby/prefabs/publisheroverlay" (the logo, lower left), and the popups
// "lobby/scenes/LevelLocked" and "lobby/scenes/LoyaltyLocked".
//
//   features::lobby::RegisterLocksContent({"default"});   // before the skin index is built
//
// Each popup: a dimmed backdrop and a window with the game's round thumbnail (SlotIcon), its
// preview (PreviewIcon), the lock's own texts, three bullet texts (BulletPoints) and a
// CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::lobby {

void RegisterLocksContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby
