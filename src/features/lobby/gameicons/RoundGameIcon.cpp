/*
 * Supplies GameIcon with the round artwork address and the Round overlays, and adds the registered
 * hold actions to its hold handling.
 */
#include "features/lobby/gameicons/RoundGameIcon.h"

#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/gameicons/LobbyIconOverlays.h"

namespace features::lobby::GameIcons {

std::string RoundGameIcon::IconUrl() const {
    return Game() ? Game()->RoundThumbnailUrl() : std::string();
}

std::vector<std::string> RoundGameIcon::GetOverlaysTemplateAddresses(
    const core::data::Data::Game& game) {
    return LobbyIconOverlays(game, IconShape::Round);
}

void RoundGameIcon::OnGameHoldDown() {
    GameIcon::OnGameHoldDown();
    // Hold actions get the game pointer, so they run only when one is set.
    if (Game()) {
        GameIconRegistry::Hold(Game());
    }
}

}  // namespace features::lobby::GameIcons
