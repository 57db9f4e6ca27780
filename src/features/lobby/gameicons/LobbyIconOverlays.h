#pragma once
// The overlay templates of the lobby's round and rectangular tiles (namespace
// features::lobby::GameIcons): what a tile places on itself for a game, in order.
//
//   for (auto& address : LobbyIconOverlays(game, IconShape::Round)) ...
//
// First the rudevav overlay, only for a game with exactly one rudevav, by its type (see
// RudevavOverlayAddress); then the overlays the features registered (GameIconRegistry), in
// rank order. Without a feature's registration its overlay never comes.
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <vector>

#include "core/data/Rudevav.h"
#include "features/lobby/gameicons/GameIconRegistry.h"

namespace core::data::Data {
class Game;
}

namespace features::lobby::GameIcons {

// The overlay of a single rudevav of this type; none for a type without one.
std::optional<std::string> RudevavOverlayAddress(core::data::RudevavType type);

std::vector<std::string> LobbyIconOverlays(const core::data::Data::Game& game, IconShape shape);

}  // namespace features::lobby::GameIcons
