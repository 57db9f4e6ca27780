#pragma once
// OriginalGameList: the lobby's horizontal game list (namespace features::lobby). The categories
// follow one another along one horizontal scroll view, each a header, columns of one or two
// tiles and, for a category with five games or more (not "all"), an expander that shows the
// columns past the fourth game.
//
//   list.offscreenContainer = &parked;          // set in the scene, with the scroll view and
//   list.scrollRect = &scroll;                  // the template addresses below
//   list.CreateGameList(clusters.CategorizedLobbyGames());
//   list.ScrollToCategory("top", 1.0);
//
// Templates. The column template ("lobby/prefabs/game list column") and the templates named
// by the fields are loaded through the skin once (download event on), on the first
// CreateGameList, and instantiated from then on without waiting; their handles are given back
// when the list is destroyed. A field left empty, or a template that does not load, builds
// nothing of its kind (logged on "lobby").
//
// Building. The first build destroys what the list held and builds every category; later
// ones keep the categories whose name and slugs are unchanged (moved to their new place),
// replace the changed ones and drop the missing ones ("New Category ", "Replace Category ",
// "Removed Category " on "lobby"). A custom header (GamesCategory::CustomPrefabAddress)
// loads into a placeholder without waiting; a load that ends after its placeholder is gone
// is destroyed and changes nothing, a failed one puts the default header in its place. A
// category whose name an earlier one has is left out, with a warning. The first build ends
// with "Game list built: N tiles in T ms of CPU" on "lobby".
//
// Layout and visibility. No layout group: every shown element gets its x from the widths
// before it and waits, detached, under offscreenContainer. A visibility pass attaches the
// elements within 150 units of the view and shows their tiles, and parks the others; each
// frame counts, and on frames that are multiples of 12 the first half of the index is
// checked, on other multiples of 14 the second half.
//
// Rules: main thread only. The list is a child of the scroll view's content, which carries
// a content-size fitter; its elements are anchored at the left middle and measured by their
// own width.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/GamesCategory.h"
#include "features/lobby/lobby/GameList.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"
#include "platform/ui/TextAnchor.h"
#include "ui/player/ParkedObjects.h"

namespace core::data::Data {
class Game;
}
namespace platform::content {
class ObjectTemplate;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui
namespace ui {
class SwapButton;
}
namespace features::lobby::GameIcons {
class GameIcon;
}

namespace features::lobby {

class OriginalGameList : public GameList, public ui::player::ParkedObjects {
public:
    using Object = platform::engine::Object;
    using RectTransform = platform::ui::RectTransform;

    static constexpr std::string_view ColumnTemplateAddress = "lobby/prefabs/game list column";
    static constexpr double ViewPortMargin = 150;
    static constexpr double ExpanderScrollSeconds = 0.5;

    // One category's objects in display order: header (or its placeholder), columns,
    // expander.
    struct CategoryElement {
        std::string CategoryName;
        std::vector<platform::engine::Ref<Object>> Elements;
    };

    // One shown element.
    struct Index {
        platform::engine::Vector2 LocalPosition;
        int Position = 0;
        platform::engine::Ref<GameIcons::GameIcon> GameIcon1;
        platform::engine::Ref<GameIcons::GameIcon> GameIcon2;
        bool Added = false;
        platform::engine::Ref<Object> Transform;
        int SiblingIndex = 0;
        std::string CategoryName;
    };

    // --- Set in the scene
    Object* offscreenContainer = nullptr;
    platform::ui::ScrollRect* scrollRect = nullptr;
    // Template addresses: the default header (GameListCategoryLabel), the placeholder of a
    // custom header, the expander (SwapButton) and the three tiles (GameIcon).
    std::string categoryPrefab;
    std::string categoryHolderPrefab;
    std::string expanderPrefab;
    std::string roundGameIconPrefab;
    std::string rectGameIconPrefab;
    std::string bigRudevavGameIconPrefab;

    // --- GameList
    void CreateGameList(std::vector<core::data::GamesCategory> categories) override;
    // To the left end in 1 second, respectively at once (in-out quadratic).
    void ScrollToBeginning() override;
    void InstantlyJumpToBeginning() override;
    // Every expander off; each one that was on collapses its category and scrolls to it.
    void CollapseAllCategories() override;
    // The pictures of the tiles of detached elements.
    void ReleaseAssets() override;
    // The category's header to the middle of the view.
    void ScrollToCategory(const std::string& name, double scrollTime) override;
    // The titles of the tiles in the columns shown now (a collapsed category's hidden
    // columns left out). Changed is raised after every layout update.
    std::vector<ShownCategory> ShownCategories() const override;

    // At once, the first tile of the game (in that category; without one, in "all" first)
    // to the anchor of the view. Nothing without a match.
    void ScrollToGame(const core::data::Data::Game& game, const core::data::GamesCategory* category,
                      platform::ui::TextAnchor anchor);

    // --- ParkedObjects: a detached tile of that name attached again and scrolled to the
    // middle of the view at once.
    bool RevealParked(const std::string& name) override;

    void ExpandCategory(const std::string& name);
    void CollapseCategory(const std::string& name);
    void UpdateLayout();

    // --- State (read by the lobby and the tests)
    const std::vector<CategoryElement>& CategoryElements() const { return _categoryElements; }
    const std::vector<core::data::GamesCategory>& CurrentGameCategories() const {
        return _currentGameCategories;
    }
    const std::vector<Index>& IndexEntries() const { return _index; }
    int ScrollFrameIndex() const { return _scrollFrameIndex; }
    std::vector<GameIcons::GameIcon*> GameIcons() const;
    // The templates have loaded (or failed to).
    bool TemplatesLoaded() const { return _templatesLoaded; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> CreateGameListAsync(
        std::vector<core::data::GamesCategory> categories);
    platform::engine::Task<void> LoadTemplates();
    void FirstBuild(std::vector<core::data::GamesCategory> categories);
    void SmartRebuild(const std::vector<core::data::GamesCategory>& categories);
    void RemoveCategory(const std::string& name);
    void BuildCategory(const core::data::GamesCategory& category, std::size_t position);
    Object* CreateDefaultHeader(const core::data::GamesCategory& category);
    void LoadCustomHeader(const core::data::GamesCategory& category, Object& placeholder);
    platform::engine::Task<void> PlaceCustomHeader(core::data::GamesCategory category,
                                                   platform::engine::Ref<Object> placeholder);
    Object* CreateColumn2(CategoryElement& group);
    static void AddSpacerToColumn(Object& column);
    void AddColumnToExpandableCategory(const std::string& name, Object& column);
    GameIcons::GameIcon* InstantiateGameIcon(const core::data::Data::Game& game, Object& column);
    void AddExpander(const std::string& name, CategoryElement& group);

    void CreateIndexManual();
    void UpdateOcclusion(bool force);
    void Attach(Index& entry);
    void Detach(Index& entry);
    CategoryElement* FindGroup(const std::string& name);
    void CacheRects();
    Object* Make(const std::string& address, Object& parent);

    // Address -> the loaded template.
    std::map<std::string, const platform::content::ObjectTemplate*, std::less<>> _templates;
    platform::engine::Task<void> _templateLoad;
    bool _templateLoadStarted = false;
    bool _templatesLoaded = false;
    std::vector<platform::content::ContentHandle> _addressableHandles;

    std::vector<CategoryElement> _categoryElements;
    std::vector<core::data::GamesCategory> _currentGameCategories;
    std::map<std::string, std::vector<platform::engine::Ref<Object>>> _expandableCategoryColumns;
    std::vector<platform::engine::Ref<ui::SwapButton>> _expanderButtons;
    std::vector<
        std::pair<platform::engine::Ref<GameIcons::GameIcon>, platform::engine::Ref<Object>>>
        _gameIcons;
    std::vector<Index> _index;

    double _scrollPos = 0;
    int _scrollFrameIndex = 0;
    std::size_t _start = 0;
    std::size_t _limit = 10;
    bool _destroyed = false;

    platform::engine::Ref<Object> _viewport;
    platform::engine::Ref<Object> _contentRectTransform;
};

}  // namespace features::lobby
