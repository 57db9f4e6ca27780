#pragma once
// GameList2: the game search's result list (namespace features::lobby): both orders of the
// lobby's games, the filter and its cache, and the lazy three-column grid in a scroll view.
//
//   list.Initialize();                            // the lists from the "all" cluster
//   list.FilterList("ST", GameOrder::Alphabet);   // the query already upper case
//
// Lists. One GameInfo per slug of the content cluster "all" (none without the cluster), in
// cluster order for Recommended; the same entries sorted by name in the current culture's
// order (equal names keep cluster order) for Alphabet. They are read once, when the list
// initialises; one frame later the whole alphabetical list is shown with the entry animation.
//
// FilterList (name, order): the order becomes current; an empty name shows the whole list of
// that order; a name filtered before in this order shows the cached list; otherwise the
// entries of that order whose game matches (GameInfo::Contains) are shown, and cached unless
// empty. noResultMsg is active exactly when a new filter found nothing. Alphabet plays the
// search animation, Recommended the recommended one. Every filter raises ResultsChanged.
//
// ShowGames (list, kind): the viewport's canvas goes off and the shown tiles are parked;
// ten frames later the grid is laid out for the list, the first 15 entries get their tiles
// (made from gameIconPrefab once per entry) and are placed, the view scrolls to the top, and
// at the end of the frame after that the canvas comes back and the first twelve tiles play
// the kind. A newer ShowGames overtakes one still waiting. An empty list leaves the canvas
// off. Scrolling (followed from the first entry animation on) shows exactly the rows within
// viewRange rows of the scroll position (all rows when the content fits the viewport) and
// parks the others.
//
// Rules: main thread only. The list sits on the scroll view's object; its first child is the
// viewport (with a Canvas), the content (with a SearchGameGrid) is the viewport's child.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "features/lobby/search/GameInfo.h"
#include "features/lobby/search/GameMatrix.h"
#include "features/lobby/search/GameOrder.h"
#include "features/lobby/search/RectIconAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Canvas;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace features::lobby {

namespace LobbyGameSearch {
class RectGameIcon;
}
class SearchGameGrid;

class GameList2 : public platform::engine::Component {
public:
    struct Template {
        std::string name;
        platform::engine::TemplateBuilder builder;
    };
    using CacheKey = std::pair<std::string, GameOrder>;

    static constexpr const char* AllCluster = "all";
    static constexpr int ShowDelayFrames = 10;
    static constexpr std::size_t FirstTiles = 15;
    static constexpr std::size_t AnimatedTiles = 12;

    // --- Set in the scene
    Template gameIconPrefab;  // its root carries a LobbyGameSearch::RectGameIcon
    platform::ui::RectTransform* content = nullptr;
    platform::engine::Object* offScreenParent = nullptr;
    platform::engine::Transform* recommendedAnimationPos = nullptr;
    double viewRange = 2;
    platform::engine::Object* noResultMsg = nullptr;

    // The query as filtered and the list it shows.
    platform::engine::Event<const std::string&, const GameInfoList&> ResultsChanged;

    void Initialize();
    void CreateInfo();
    void FilterList(const std::string& name, GameOrder order);

    void ShowGames(GameInfoListPtr list, RectIconAnimations kind);
    void Clear();
    void OnScroll(platform::engine::Vector2 position);
    void PlayRectIconAnimation(RectIconAnimations kind);
    LobbyGameSearch::RectGameIcon* InstantiateGameIcon(const GameInfo::GamePtr& game);
    void UpdateSize();

    const GameInfoListPtr& TargetIconList() const;
    const std::map<CacheKey, GameInfoListPtr>& CachedGames() const { return _cachedGames; }
    GameOrder CurrentOrder() const { return _currentOrder; }
    const GameInfoListPtr& RecommendedOrder() const { return _recommendedOrder; }
    const GameInfoListPtr& AlphabetOrder() const { return _alphabetOrder; }
    const GameInfoList& DisplayedIcons() const { return _displayedIcon; }
    const GameMatrix& ScreenIcons() const { return _screenIcons; }
    // How often a list was filtered anew (not from the cache).
    int FilterCount() const { return _filterCount; }

private:
    void Layout(GameInfoListPtr list, RectIconAnimations kind, std::uint64_t generation);
    platform::engine::Routine ScrollToTop(RectIconAnimations kind, std::uint64_t generation);
    void MakeAndPlace(const std::shared_ptr<GameInfo>& entry);
    SearchGameGrid* Grid();
    platform::engine::Object* ViewPort();
    platform::ui::ScrollRect* ScrollView();
    platform::ui::Canvas* ViewPortCanvas();

    GameInfoListPtr _recommendedOrder = std::make_shared<GameInfoList>();
    GameInfoListPtr _alphabetOrder = std::make_shared<GameInfoList>();
    GameInfoListPtr _filteredIcons;
    std::map<CacheKey, GameInfoListPtr> _cachedGames;
    GameOrder _currentOrder = GameOrder::Alphabet;
    GameMatrix _screenIcons;
    GameInfoList _displayedIcon;
    int _filterCount = 0;
    std::uint64_t _showGeneration = 0;
    platform::engine::RoutineHandle _scrollRoutine;
    platform::engine::Subscription _scrolled;
    platform::engine::Ref<SearchGameGrid> _grid;
    platform::engine::Ref<platform::engine::Object> _viewPort;
    platform::engine::Ref<platform::ui::ScrollRect> _scrollView;
    platform::engine::Ref<platform::ui::Canvas> _viewPortCanvas;
};

}  // namespace features::lobby
