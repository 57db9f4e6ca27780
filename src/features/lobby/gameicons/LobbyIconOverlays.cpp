/*
 * Builds a tile's overlay addresses as one ordered list: the tile's own rudevav overlay, if there
 * is one, then whatever GameIconRegistry returns for the game and shape.
 */
#include "features/lobby/gameicons/LobbyIconOverlays.h"

#include <utility>

#include "core/data/Game.h"

namespace features::lobby::GameIcons {

using core::data::RudevavType;

std::optional<std::string> RudevavOverlayAddress(RudevavType type) {
    switch (type) {
        case RudevavType::JokerRudevav:
            return "rudevav-joker/prefabs/JokerRudevavOverlay";
        case RudevavType::ClubRudevav:
            return "clubs/prefabs/ClubRudevavOverlay";
        case RudevavType::MegaRudevav:
            return "megarudevav/images/MegaRudevavOverlay";
        case RudevavType::JumboRudevav:
            return "jumborudevav/prefabs/JumboRudevavOverlay";
        case RudevavType::Rudevav:
        case RudevavType::HighrollerRudevav:
            return "rudevav/prefabs/RudevavOverlay";
    }
    // Reached by a type without a case, so the caller adds nothing.
    return std::nullopt;
}

std::vector<std::string> LobbyIconOverlays(const core::data::Data::Game& game, IconShape shape) {
    std::vector<std::string> addresses;
    // Two rudevavs give no rudevav overlay, just like none; the null check guards the dereference
    // of the single entry.
    if (game.Rudevavs().size() == 1 && game.Rudevavs().front()) {
        if (auto rudevav = RudevavOverlayAddress(game.Rudevavs().front()->Type())) {
            addresses.push_back(std::move(*rudevav));
        }
    }
    // Appending in the order received keeps the registry's ranks.
    for (auto& address : GameIconRegistry::Overlays(game, shape)) {
        addresses.push_back(std::move(address));
    }
    return addresses;
}

}  // namespace features::lobby::GameIcons
