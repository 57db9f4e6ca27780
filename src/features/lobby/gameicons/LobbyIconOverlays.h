#pragma once
// The overlay templates of the lobby's round and rectangular tiles (namespace
// features::lobby::GameIcons): what a tile places on itself for a game, in order.
//
//   for (auto& address : LobbyIconOverlays(game, IconShape::Round)) ...
//
// Round: the rudevav overlay, open special spins, category "flash", category "extra-bet" with
// the game in the cluster "extra-bet", a level lock (UnlockLevel > 1), a loyalty lock
// (UnlockGroup > 0), the golden-slot underlay, the publisher logo (single-row editions).
// Rect: the rudevav overlay, the golden-slot frame, open special spins, category "flash", the
// level lock, the loyalty lock, the publisher logo.
// The rudevav overlay comes only for a game with exactly one rudevav, by its type (see
// RudevavOverlayAddress). Without the feature that answers a test (special spins, golden slot,
// the running clusters) that test reads false.
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Rudevav.h"

namespace core::data::Data {
class Game;
}

namespace features::lobby::GameIcons {

enum class IconShape { Round, Rect };

inline constexpr std::string_view SpecialSpinsOverlayAddress =
    "specialspins/prefabs/GameIconOverlay";
inline constexpr std::string_view FlashOverlayAddress = "megaflashwin/prefabs/GameIconOverlay";
inline constexpr std::string_view ExtraBetOverlayAddress =
    "extrabets/prefabs/lobby/GameIconOverlay";
inline constexpr std::string_view LevelLockOverlayAddress = "lobby/prefabs/Level Lock Overlay";
inline constexpr std::string_view LoyaltyLockOverlayAddress =
    "loyalty/game-icon-overlays/Loyalty Lock Overlay";
inline constexpr std::string_view PublisherOverlayAddress = "lobby/prefabs/publisheroverlay";

// The overlay of a single rudevav of this type; none for a type without one.
std::optional<std::string> RudevavOverlayAddress(core::data::RudevavType type);

std::vector<std::string> LobbyIconOverlays(const core::data::Data::Game& game, IconShape shape);

}  // namespace features::lobby::GameIcons
