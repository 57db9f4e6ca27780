/*
 * Completes a loaded tile with a second picture behind its artwork and up to three labels, all
 * read from the bound game.
 */
#include "features/lobby/gameicons/BigRudevavGameIcon.h"

#include "core/data/Game.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "foundation/LogChannels.h"
#include "ui/RemoteImage.h"

namespace features::lobby::GameIcons {

std::string BigRudevavGameIcon::IconUrl() const {
    return Game() ? Game()->ForegroundTowerThumbnailUrl() : std::string();
}

void BigRudevavGameIcon::OnContentLoaded() {
    const auto& game = Game();
    if (!game) {
        return;
    }
    if (background) {
        background->LoadUrl(game->BackgroundTowerThumbnailUrl())
            .Forget(foundation::LogChannel::Lobby);
    }
    const auto& rudevavs = game->Rudevavs();
    RudevavLabel* labels[] = {superLabel, turboLabel, megaLabel};
    for (std::size_t i = 0; i < 3; ++i) {
        // A game with two rudevavs fills labels 0 and 1; the third label stays as the template
        // left it.
        if (labels[i] && i < rudevavs.size()) {
            labels[i]->Init(rudevavs[i]);
        }
    }
}

}  // namespace features::lobby::GameIcons
