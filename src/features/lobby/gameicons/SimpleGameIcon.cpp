/*
 * Keeps one game and turns it into a thumbnail and a tap action. SetGame stores the game and
 * passes on to SetGameIcon, which gets the address from ThumbnailUrl and starts a load only when
 * the image has another one.
 */
#include "features/lobby/gameicons/SimpleGameIcon.h"

#include <utility>

#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIconRules.h"
#include "foundation/LogChannels.h"
#include "ui/RemoteImage.h"

namespace features::lobby::GameIcons {

void SimpleGameIcon::SetGame(std::shared_ptr<core::data::Data::Game> game) {
    if (game == _game) {
        return;
    }
    _game = std::move(game);
    SetGameIcon();
}

std::string SimpleGameIcon::ThumbnailUrl() const {
    if (!_game) {
        return std::string();
    }
    switch (thumbnailType) {
        case Type::Round:
            return _game->RoundThumbnailUrl();
        case Type::ForegroundTower:
            return _game->ForegroundTowerThumbnailUrl();
        case Type::BackgroundTower:
            return _game->BackgroundTowerThumbnailUrl();
        case Type::Rectangle:
            return _game->RectThumbnailUrl();
    }
    // A value outside the four enumerators ends here.
    return std::string();
}

void SimpleGameIcon::SetGameIcon() {
    if (!_game || !remoteImage) {
        return;
    }
    std::string url = ThumbnailUrl();
    if (url != remoteImage->Url()) {
        // The load is not awaited, so a tap can play the game before the thumbnail arrives.
        remoteImage->LoadUrl(std::move(url)).Forget(foundation::LogChannel::Lobby);
    }
}

void SimpleGameIcon::ActualClick() {
    // The rule is checked at the tap, so a level gained since SetGame counts.
    if (_game && MayPlay(*_game)) {
        _game->Play();
    }
}

}  // namespace features::lobby::GameIcons
