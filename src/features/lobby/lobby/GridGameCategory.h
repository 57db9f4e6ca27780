#pragma once
// GridGameCategory: a category of the lobby's grid (namespace features::lobby): its header, a
// grid of rectangular tiles and a show-more button. A category with more than two rows of
// games shows two rows while collapsed.
//
//   category.rectGameIconPrefab = "lobby/prefabs/rectgameicon";   // set in the template
//   co_await category.LoadTemplates(cache);
//   category.SetupCategory(top, false, true);    // named "[top]", header "lobby.category_top"
//   category.ToggleExpanded();                   // bound to the show-more button
//
// Set-up: the tiles of an earlier set-up go; one tile per slug under the grid, set up for the
// catalogue's game (LobbyGames) and this category, hidden; Expandable = isExpandable and more
// games than two rows hold, then Expanded = isExpanded.
//
// Expandable shows the show-more section exactly when true. Expanded = true activates every
// tile; false deactivates the tiles from two rows on, and does nothing more when there are
// none. Then the button reads "div.button_showless" (expanded) or "div.button_showmore",
// the layouts above are rebuilt at once and CategoryExpanded or CategoryRetracted is raised.
//
// GamesPerRow: the columns the grid's width holds, measured after an immediate layout pass,
// as the grid lays them out (at least one).
//
// Rules: main thread only. Without a loaded tile template or a grid the set-up logs an error
// on "lobby" and makes no tiles.

#include <optional>
#include <string>
#include <vector>

#include "features/lobby/lobby/GameCategory.h"
#include "platform/engine/Ref.h"

namespace platform::content {
class ObjectTemplate;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class GridLayoutGroup;
}
namespace ui {
class LocalizedText;
}

namespace features::lobby {

class GameListCategoryLabel;

class GridGameCategory : public GameCategory {
public:
    // --- Set in the template
    std::string rectGameIconPrefab;
    GameListCategoryLabel* label = nullptr;
    platform::ui::GridLayoutGroup* gridLayout = nullptr;
    platform::engine::Object* showMoreSection = nullptr;
    ui::LocalizedText* expandButtonTxt = nullptr;

    platform::engine::Task<void> LoadTemplates(TemplateCache& templates) override;
    std::vector<GameIcon*> SetupCategory(const core::data::GamesCategory& category, bool isExpanded,
                                         bool isExpandable) override;
    const core::data::GamesCategory* Category() const override;
    std::vector<GamePtr> Games() const override;
    std::vector<GamePtr> ShownGames() const override;
    bool Expandable() const override { return _expandable; }
    void SetExpandable(bool expandable) override;
    bool Expanded() const override { return _expanded; }
    void SetExpanded(bool expanded) override;

    int GamesPerRow();
    // The tiles a collapsed category shows: two rows.
    int GamesToTeaser() { return 2 * GamesPerRow(); }
    void ToggleExpanded() { SetExpanded(!_expanded); }

private:
    void FixLayouts();
    std::vector<GamePtr> GamesOf(bool activeOnly) const;

    std::optional<core::data::GamesCategory> _cat;
    std::vector<platform::engine::Ref<GameIcon>> _gameIcons;
    bool _expandable = false;
    bool _expanded = false;
    const platform::content::ObjectTemplate* _iconTemplate = nullptr;
};

}  // namespace features::lobby
