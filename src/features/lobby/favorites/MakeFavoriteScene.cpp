/*
 * Drives the favourite popup. Initialize takes the game from the scene parameter and derives the
 * favourite state once; from then on ToggleFavorite keeps that state in step with the changes it
 * makes through Feature, and schedules the close.
 */
#include "features/lobby/favorites/MakeFavoriteScene.h"

#include <algorithm>
#include <string>

#include "core/data/Game.h"
#include "features/lobby/favorites/FavoritesFeature.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/ui/Toggle.h"
#include "ui/LocalizedText.h"

namespace features::lobby::Favorites {

void MakeFavoriteScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::shared_ptr<core::data::Data::Game> game;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "game", game) || !game) {
        foundation::Log::Error("MakeFavoriteScene parameter 'game' missing!",
                               foundation::LogChannel::Lobby);
        CloseScene();
        return;
    }
    _game = std::move(game);
    if (gameIcon) {
        gameIcon->SetGame(_game);
    }
    const auto favorites = Feature::LocalFavorites();
    // Compares pointers, not slugs: the game matches when LocalFavorites returns the same object
    // that was passed in.
    _isFavorite = std::find(favorites.begin(), favorites.end(), _game) != favorites.end();
    if (description) {
        description->SetTranslationSlug(std::string(_isFavorite ? RemoveTextSlug : AddTextSlug));
    }
    if (heartToggle) {
        // Set without notifying, since a notification would run ToggleFavorite and change the
        // favourites just by opening the popup.
        heartToggle->SetIsOnWithoutNotify(_isFavorite);
    }
}

void MakeFavoriteScene::ToggleFavorite() {
    // Without a game, as after a failed Initialize, a tap changes nothing.
    if (!_game) {
        return;
    }
    if (_isFavorite) {
        Feature::RemoveLocalFavorite(*_game);
    } else {
        Feature::AddLocalFavorite(*_game);
    }
    _isFavorite = !_isFavorite;
    if (heartToggle) {
        heartToggle->SetIsOnWithoutNotify(_isFavorite);
    }
    foundation::ExtensionMethods::DelayAction(
        *this, [this] { CloseScene(); }, CloseDelaySeconds);
}

}  // namespace features::lobby::Favorites
