#pragma once
// GridGameList: the lobby's grid layout of the game list (namespace features::lobby): the
// categories one below the other in a vertical scroll view, each a GameCategory made from
// categoryPrefab, with a big-teaser block and a button that stands in for the feature list
// once that has scrolled out of view.
//
//   list.categoryPrefab = "lobby/prefabs/gridgamecategory";     // set in the scene
//   list.CreateGameList(clusters.CategorizedLobbyGames());
//   list.CollapseAllCategories();                               // the home button
//
// Build: every category and tile goes; each category not named in the remote blacklist
// ("lobby"/"categoryBlacklist", exact names) gets an instance under the list, set up expanded
// when it is "all" and expandable otherwise; only then the list listens to the collapses (a
// collapse by a category's button scrolls to it in 0.5 s), and at the end of the frame the
// layouts above the list are rebuilt once. Changed follows each build and each expansion or
// collapse after it. The templates load through the skin on the first build; later builds
// run at once. A newer build overtakes one still loading.
//
// Each late step, with an occlusion area: the tiles at the positions of the frame count's
// parity are checked (active ones become visible inside the area, edges included, and
// hidden outside); the feature list is active exactly when its position is inside, and the
// feature button slides in to (20, 20) (out-back) or out to (-150, -150) (in-back) in 0.3 s,
// only when that state changes (the button counts as shown before the first check).
//
// The big-teaser block is active exactly while the running teaser manager counts a Big
// teaser, from the list's wake on; the teasers built for the count are not kept.
//
// Rules: main thread only. Fields left null switch their part off.

#include <cstdint>
#include <string>
#include <vector>

#include "features/lobby/lobby/GameList.h"
#include "features/lobby/lobby/TemplateCache.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui
namespace features::lobby::GameIcons {
class GameIcon;
}

namespace features::lobby {

class GameCategory;

class GridGameList : public GameList {
public:
    // --- Set in the scene
    platform::ui::ScrollRect* scrollRect = nullptr;
    platform::ui::RectTransform* occlusionArea = nullptr;
    platform::engine::Object* bigTeaser = nullptr;
    platform::ui::RectTransform* featureList = nullptr;
    platform::ui::RectTransform* featureButton = nullptr;
    std::string categoryPrefab;

    void CreateGameList(std::vector<core::data::GamesCategory> categories) override;
    // To the top in 1 s (in-out quadratic); at once.
    void ScrollToBeginning() override;
    void InstantlyJumpToBeginning() override;
    // Collapses every expandable category without scrolling; a failing collapse is rethrown.
    void CollapseAllCategories() override;
    void ReleaseAssets() override;
    // The first category of that name comes to the upper centre of the view.
    void ScrollToCategory(const std::string& name, double scrollTime) override;
    // The active tiles' game names of each category.
    std::vector<ShownCategory> ShownCategories() const override;

    // --- Inspection
    const std::vector<platform::engine::Ref<GameCategory>>& CategoryInstances() const {
        return _categoryInstances;
    }
    const std::vector<platform::engine::Ref<GameIcons::GameIcon>>& GameIconInstances() const {
        return _gameIconInstances;
    }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> Build(std::vector<core::data::GamesCategory> categories,
                                       std::uint64_t generation);
    void ClearContent();
    void OnCategoryRetracted(GameCategory& category);
    void UpdateVisibility();
    void SetFeatureButtonVisible(bool visible);
    void ApplyBigTeaser();

    TemplateCache _templates;
    std::uint64_t _buildGeneration = 0;
    std::vector<platform::engine::Ref<GameCategory>> _categoryInstances;
    std::vector<platform::engine::Subscription> _categoryEvents;
    std::vector<platform::engine::Ref<GameIcons::GameIcon>> _gameIconInstances;
    bool _preventAutoScrolling = false;
    bool _wasVisible = true;
    platform::engine::Subscription _teaserAdded;
    platform::engine::Subscription _teaserRemoved;
};

}  // namespace features::lobby
