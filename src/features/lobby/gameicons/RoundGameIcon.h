#pragma once
// RoundGameIcon: the lobby's round game tile (namespace features::lobby::GameIcons). Its
// artwork is the game's RoundThumbnailUrl; its overlays are LobbyIconOverlays' Round column;
// holding it runs the registered hold actions (the favourites popup).
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "features/lobby/gameicons/GameIcon.h"

namespace features::lobby::GameIcons {

class RoundGameIcon : public GameIcon {
protected:
    std::string IconUrl() const override;
    std::vector<std::string> GetOverlaysTemplateAddresses(
        const core::data::Data::Game& game) override;
    void OnGameHoldDown() override;
};

}  // namespace features::lobby::GameIcons
