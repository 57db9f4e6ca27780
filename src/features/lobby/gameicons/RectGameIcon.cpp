/*
 * Ties the shared GameIcon behaviour to the rectangular artwork, the Rect overlays and the
 * registered hold actions.
 */
#include "features/lobby/gameicons/RectGameIcon.h"

#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/gameicons/LobbyIconOverlays.h"

namespace features::lobby::GameIcons {

std::string RectGameIcon::IconUrl() const {
    return Game() ? Game()->RectThumbnailUrl() : std::string();
}

std::vector<std::string> RectGameIcon::GetOverlaysTemplateAddresses(
    const core::data::Data::Game& game) {
    return LobbyIconOverlays(game, IconShape::Rect);
}

void RectGameIcon::OnGameHoldDown() {
    GameIcon::OnGameHoldDown();
    // The base handling has already run; a tile without a game runs no hold action.
    if (Game()) {
        GameIconRegistry::Hold(Game());
    }
}

}  // namespace features::lobby::GameIcons
