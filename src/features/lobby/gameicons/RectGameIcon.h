#pragma once
// RectGameIcon: the lobby's rectangular game tile (namespace features::lobby::GameIcons). Its
// artwork is the game's RectThumbnailUrl; its overlays are LobbyIconOverlays' Rect column; holding
// it runs the registered hold actions (the favourites popup).
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "features/lobby/gameicons/GameIcon.h"

namespace features::lobby::GameIcons {

class RectGameIcon : public GameIcon {
protected:
    std::string IconUrl() const override;
    std::vector<std::string> GetOverlaysTemplateAddresses(
        const core::data::Data::Game& game) override;
    void OnGameHoldDown() override;
};

}  // namespace features::lobby::GameIcons
