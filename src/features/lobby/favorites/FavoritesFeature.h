#pragma once
// Favorites::Feature: the games the player marked as favourites, kept only on the device as a
// set of game slugs (namespace features::lobby::Favorites). The lobby shows them in a category
// of their own; holding a tile opens the popup "favorites/MakeFavorite" with the game, whose
// heart adds or removes it.
//
//   Favorites::Feature::ShowFavoritePopup(game);      // the tiles' hold-down
//   Favorites::Feature::AddLocalFavorite(*game);       // stored at once, the lobby rebuilt
//   for (auto& game : Favorites::Feature::LocalFavorites()) ...
//
// Stored under "played_games_favorites" as a JSON array of slugs without repetitions. A
// missing or unreadable value counts as an empty set; the next change writes a valid one.
// When the feature initialises without a readable set, the previous app's favourites are
// imported (LegacyUserImporter::RestoreLocalSlotFavorites). LocalFavorites gives a game per
// stored slug, the catalogue's placeholder for a slug it lacks (the lobby's own reading,
// GamesManager::LocalFavorites, leaves those out).
//
// Rules: main thread only. The operations are static and work without the feature.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "platform/engine/Task.h"

namespace core::data::Data {
class Game;
}

namespace features::lobby::Favorites {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view FavoriteSaveKey = "played_games_favorites";
    static constexpr std::string_view PopupAddress = "favorites/MakeFavorite";

    static void ShowFavoritePopup(const std::shared_ptr<core::data::Data::Game>& game);
    // Empty without a running catalogue (CoreExtensionMethods::ToGame).
    static std::vector<std::shared_ptr<core::data::Data::Game>> LocalFavorites();
    static void AddLocalFavorite(const core::data::Data::Game& game);
    static void RemoveLocalFavorite(const core::data::Data::Game& game);

    // The stored slugs, or none when nothing readable is stored.
    static std::optional<std::vector<std::string>> StoredSlugs();

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    static void Store(const std::vector<std::string>& slugs);
};

}  // namespace features::lobby::Favorites
