#pragma once
// GameList: the lobby's game list as the lobby controller drives it (namespace
// features::lobby). Two layouts implement it: the horizontal list (OriginalGameList) and the
// vertical grid (GridGameList).
//
//   list.CreateGameList(clusters.CategorizedLobbyGames());   // builds or updates
//   list.ScrollToCategory("favorite", 1.0);
//   list.Changed.Subscribe([&] { Describe(list.ShownCategories()); });
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "core/data/GamesCategory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace features::lobby {

class GameList : public platform::engine::Component {
public:
    // Raised after each build, update, expansion or collapse: what the list shows changed.
    platform::engine::Event<> Changed;

    // Builds the list from the ordered categories, or updates it in place; fire and forget.
    virtual void CreateGameList(std::vector<core::data::GamesCategory> categories) = 0;
    virtual void ScrollToBeginning() = 0;
    virtual void InstantlyJumpToBeginning() = 0;
    virtual void CollapseAllCategories() = 0;
    // Frees the pictures of tiles out of view (a game is about to start).
    virtual void ReleaseAssets() = 0;
    // Nothing for a name no category has.
    virtual void ScrollToCategory(const std::string& name, double scrollTime) = 0;

    // What a player sees without expanding anything: per category in display order, the
    // titles of its tiles that are shown.
    struct ShownCategory {
        std::string name;
        std::vector<std::string> titles;
    };
    virtual std::vector<ShownCategory> ShownCategories() const = 0;
};

}  // namespace features::lobby
