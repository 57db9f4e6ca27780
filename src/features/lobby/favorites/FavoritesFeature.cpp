/*
 * Keeps the favourites as a list of slugs in local storage, with no copy in memory: each operation
 * reads the stored list afresh. Adding and removing edit that list and pass it to Store, which
 * writes it and then has an open lobby rebuild its games.
 */
#include "features/lobby/favorites/FavoritesFeature.h"

#include <algorithm>

#include "core/app/LegacyUserImporter.h"
#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ILobbyScene.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/LocalStorage.h"
#include "foundation/SceneParameter.h"

namespace features::lobby::Favorites {

using core::data::Data::Game;

std::optional<std::vector<std::string>> Feature::StoredSlugs() {
    std::vector<std::string> stored;
    if (!foundation::LocalStorage::TryGetPlayerPref(FavoriteSaveKey, stored)) {
        return std::nullopt;
    }
    // A set: a repeated slug counts once.
    std::vector<std::string> slugs;
    // The first occurrence keeps its place, so the stored order survives: a, b, a becomes a, b.
    for (auto& slug : stored) {
        if (std::find(slugs.begin(), slugs.end(), slug) == slugs.end()) {
            slugs.push_back(std::move(slug));
        }
    }
    return slugs;
}

void Feature::ShowFavoritePopup(const std::shared_ptr<Game>& game) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(PopupAddress), foundation::SceneParameter("game", game));
    }
}

std::vector<std::shared_ptr<Game>> Feature::LocalFavorites() {
    std::vector<std::shared_ptr<Game>> games;
    const auto slugs = StoredSlugs();
    if (!slugs) {
        return games;
    }
    // A slug that yields no game at all is skipped, so the result can be shorter than the stored
    // list.
    for (const auto& slug : *slugs) {
        // The catalogue's game, or its placeholder for a slug it lacks.
        if (auto game = core::l10n::CoreExtensionMethods::ToGame(slug)) {
            games.push_back(std::move(game));
        }
    }
    return games;
}

void Feature::AddLocalFavorite(const Game& game) {
    auto slugs = StoredSlugs().value_or(std::vector<std::string>{});
    if (std::find(slugs.begin(), slugs.end(), game.Slug()) == slugs.end()) {
        slugs.push_back(game.Slug());
    }
    // Runs even when the slug was already there, so the list is written and the lobby rebuilt
    // either way.
    Store(slugs);
}

void Feature::RemoveLocalFavorite(const Game& game) {
    auto slugs = StoredSlugs().value_or(std::vector<std::string>{});
    std::erase(slugs, game.Slug());
    Store(slugs);
}

void Feature::Store(const std::vector<std::string>& slugs) {
    foundation::LocalStorage::SetPlayerPref(FavoriteSaveKey, slugs);
    auto* scenes = core::scenes::ScenesManager::Running();
    // The write above is already done, so with the lobby closed there is nothing left to refresh.
    if (!scenes || !scenes->IsSceneOpen(scenes->LobbyScenePath())) {
        return;
    }
    if (auto* lobby = scenes->LobbyScene()) {
        lobby->RebuildGameList();
    }
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // A stored but empty list still counts as present. A player who removed the last favourite
    // therefore does not get the imported ones back at the next start.
    if (!StoredSlugs()) {
        core::app::LegacyUserImporter::RestoreLocalSlotFavorites();
    }
    return platform::engine::Task<void>::Completed();
}

}  // namespace features::lobby::Favorites
