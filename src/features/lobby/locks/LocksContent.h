#pragma once
// The compiled-in content of the game locks (namespace features::lobby): the tile overlays
// "lobby/prefabs/Level Lock Overlay" (a dimmed padlock with the level), "loyalty/
// game-icon-overlays/Loyalty Lock Overlay" (a dimmed lock with the tier's icon) and
// "lobby/prefabs/publisheroverlay" (the logo, lower left), and the popups
// "lobby/scenes/LevelLocked" and "lobby/scenes/LoyaltyLocked".
//
// On the lobby tiles (registered with the tiles' GameIconRegistry): the level lock for an
// UnlockLevel above 1, the loyalty lock for an UnlockGroup above 0, the publisher logo in the
// single-row editions (LobbySkins); and the play rule that the loyalty tier reaches the game's
// UnlockGroup (tier 0 without the loyalty feature).
//
//   features::lobby::RegisterLocksContent({"default"});   // before the skin index is built
//
// Each popup: a dimmed backdrop and a window with the game's round thumbnail (SlotIcon), its
// preview (PreviewIcon), the lock's own texts, three bullet texts (BulletPoints) and a
// CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::lobby {

inline constexpr std::string_view LevelLockOverlayAddress = "lobby/prefabs/Level Lock Overlay";
inline constexpr std::string_view LoyaltyLockOverlayAddress =
    "loyalty/game-icon-overlays/Loyalty Lock Overlay";
inline constexpr std::string_view PublisherOverlayAddress = "lobby/prefabs/publisheroverlay";

void RegisterLocksContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby
