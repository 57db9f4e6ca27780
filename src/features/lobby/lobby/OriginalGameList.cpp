/*
 * Builds the lobby's game list as one horizontal row of headers, tile columns and expanders, and
 * keeps only the elements near the viewport attached. A request waits for the templates, then
 * builds from scratch while the index is empty and otherwise changes only the categories that
 * differ. Both paths end in UpdateLayout, which makes a new index of positions from the category
 * groups and parks the elements offscreen; visibility passes then attach and park them as the list
 * scrolls. Code that changes the groups or an element's active flag must call UpdateLayout
 * afterwards, because the index does not follow by itself.
 */
#include "features/lobby/lobby/OriginalGameList.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/GameListCategoryLabel.h"
#include "features/lobby/lobby/LobbySkins.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/SwapButton.h"

namespace features::lobby {

namespace {

using core::data::GamesCategory;
using GameIcons::GameIcon;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Task;
using platform::tween::Ease;
using platform::ui::EnsureRect;

constexpr std::string_view LogTag = foundation::LogChannel::Lobby;
// Means "append": the largest size_t, which BuildCategory clamps to the number of groups. With 3
// groups it inserts at 3.
constexpr std::size_t AtEnd = static_cast<std::size_t>(-1);
constexpr platform::engine::Vector2 LeftMiddle{0, 0.5};
constexpr platform::engine::Vector2 Centre{0.5, 0.5};
constexpr double RectColumnWidth = 350;
constexpr double RectColumnSpacing = -50;

// Both anchor corners share one point, so an element keeps its own size when the list's width
// changes at a layout.
void AnchorAt(Object& object, platform::engine::Vector2 anchor) {
    EnsureRect(object).SetAnchors(anchor, anchor);
}

// Null when no data manager runs or the slug is empty; BuildCategory skips a null game, so it
// leaves no hole in the columns.
std::shared_ptr<core::data::Data::Game> LookUpGame(const std::string& slug) {
    auto* data = core::data::DataManager::Running();
    return data && !slug.empty() ? data->Games().GetGame(slug) : nullptr;
}

// The count decides a tile's place: up to 1 may share a column, 2 or more takes a column alone,
// and exactly 3 also selects the big template.
std::size_t RudevavCount(const core::data::Data::Game& game) {
    return game.Rudevavs().size();
}

}  // namespace

// --- GameList

void OriginalGameList::CreateGameList(std::vector<GamesCategory> categories) {
    // Groups, collapsible columns and the rebuild go by name: a second category of a name
    // would take over the first one's columns.
    std::vector<GamesCategory> unique;
    // The first category of a name wins: A, B, A leaves A, B. The name is compared before the
    // move, while category still holds it.
    for (auto& category : categories) {
        if (std::any_of(unique.begin(), unique.end(),
                        [&](const GamesCategory& c) { return c.Name() == category.Name(); })) {
            foundation::Log::Warning(
                "Game list: a second category '" + category.Name() + "' is left out", &GetObject(),
                LogTag);
            continue;
        }
        unique.push_back(std::move(category));
    }
    // Nothing waits for the task here, so the list may still be unbuilt on return; Changed is
    // raised once the build is laid out.
    CreateGameListAsync(std::move(unique)).Forget(LogTag);
}

Task<void> OriginalGameList::CreateGameListAsync(std::vector<GamesCategory> categories) {
    foundation::Log::Breadcrumb("RebuildGameList()");
    // The component can be destroyed while the templates load. After the wait self is tested
    // first, so _destroyed is read only from a living object.
    const Ref<OriginalGameList> self(this);
    // The flag makes overlapping requests share one load. Each then goes on with its own
    // categories: one builds the list, and a later one finds the index filled and takes the
    // rebuild path.
    if (!_templateLoadStarted) {
        _templateLoadStarted = true;
        _templateLoad = LoadTemplates();
    }
    const Task<void> load = _templateLoad;
    co_await load;
    if (!self || _destroyed) {
        co_return;
    }
    if (offscreenContainer) {
        offscreenContainer->SetActive(false);
    }
    // An inactive list drops the request and keeps nothing of it, so the caller has to ask again
    // once the list is active.
    if (!IsActiveAndEnabled()) {
        co_return;
    }
    if (!offscreenContainer) {
        foundation::Log::Error("The game list has no offscreen container; nothing is built.",
                               &GetObject(), LogTag);
        co_return;
    }
    if (scrollRect) {
        scrollRect->StopMovement();
    }
    // An empty index means nothing is laid out: this is the first build, or an earlier one left no
    // elements. Clearing a filled index before the rebuild leaves no entries for elements that the
    // rebuild destroys; its closing UpdateLayout fills the index again.
    if (_index.empty()) {
        FirstBuild(std::move(categories));
    } else {
        _index.clear();
        SmartRebuild(categories);
    }
}

void OriginalGameList::ScrollToBeginning() {
    if (scrollRect) {
        foundation::ExtensionMethods::ScrollToLeft(*scrollRect, 1, Ease::InOutQuad);
    }
}

void OriginalGameList::InstantlyJumpToBeginning() {
    if (scrollRect) {
        foundation::ExtensionMethods::ScrollToLeft(*scrollRect, 0, Ease::InOutQuad);
    }
}

void OriginalGameList::CollapseAllCategories() {
    // The loop runs over a copy, so a handler that changes _expanderButtons while a button is
    // switched cannot invalidate the iteration.
    for (const auto& expander : std::vector(_expanderButtons)) {
        if (auto* button = expander.Get()) {
            button->SetActive(false);
        }
    }
}

// Clears only the tiles of parked elements, so attached columns keep their pictures. Collapsed
// columns have no index entry and are not reached.
void OriginalGameList::ReleaseAssets() {
    for (const auto& entry : _index) {
        if (entry.Added) {
            continue;
        }
        for (const auto* icon : {&entry.GameIcon1, &entry.GameIcon2}) {
            if (auto* tile = icon->Get()) {
                tile->Clear();
            }
        }
    }
}

// Scrolls to the group's first element, normally its header. A parked element is not a child of
// the list, so it is attached before the scroll helper measures it. An unknown name or an empty
// group does nothing.
void OriginalGameList::ScrollToCategory(const std::string& name, double scrollTime) {
    CategoryElement* group = FindGroup(name);
    if (!group || group->Elements.empty()) {
        return;
    }
    Object* first = group->Elements.front().Get();
    if (!first) {
        return;
    }
    for (auto& entry : _index) {
        if (entry.Transform.Get() == first && !entry.Added) {
            Attach(entry);
        }
    }
    if (scrollRect) {
        foundation::ExtensionMethods::ScrollToChild(*scrollRect, platform::ui::AsRect(*first),
                                                    scrollTime, Ease::InOutQuad,
                                                    platform::ui::TextAnchor::MiddleCenter);
    }
}

// Looks by object name among the parked elements only, so a tile that is already attached gives
// false. The tile is made visible at once, because the next visibility pass may be several frames
// away.
bool OriginalGameList::RevealParked(const std::string& name) {
    for (auto& entry : _index) {
        if (entry.Added) {
            continue;
        }
        for (const auto* icon : {&entry.GameIcon1, &entry.GameIcon2}) {
            auto* tile = icon->Get();
            if (!tile || tile->GetObject().Name() != name) {
                continue;
            }
            Attach(entry);
            tile->SetVisible(true);
            if (scrollRect) {
                foundation::ExtensionMethods::ScrollToChild(
                    *scrollRect, platform::ui::AsRect(tile->GetObject()), 0, Ease::InOutQuad,
                    platform::ui::TextAnchor::MiddleCenter);
            }
            return true;
        }
    }
    return false;
}

// With a category, only a tile of that category counts and there is no fallback. Without one, the
// tile in "all" is preferred and any other tile of the game is the second choice.
void OriginalGameList::ScrollToGame(const core::data::Data::Game& game,
                                    const GamesCategory* category,
                                    platform::ui::TextAnchor anchor) {
    auto matches = [&game](const GameIcon& icon, const std::string* categoryName) {
        if (!icon.Game() || icon.Game()->Slug() != game.Slug()) {
            return false;
        }
        return !categoryName || (icon.Category() && icon.Category()->Name() == *categoryName);
    };
    auto find = [&](const std::string* categoryName) -> GameIcon* {
        for (const auto& [icon, rect] : _gameIcons) {
            if (auto* tile = icon.Get(); tile && matches(*tile, categoryName)) {
                return tile;
            }
        }
        return nullptr;
    };
    const std::string all = "all";
    GameIcon* found = category ? find(&category->Name()) : find(&all);
    if (!found && !category) {
        found = find(nullptr);
    }
    if (!found) {
        return;
    }
    // A parked element keeps the world position of its last layout; attached, the tile sits
    // where the list shows it now.
    for (auto& entry : _index) {
        if (!entry.Added && (entry.GameIcon1.Get() == found || entry.GameIcon2.Get() == found)) {
            Attach(entry);
        }
    }
    if (scrollRect) {
        foundation::ExtensionMethods::ScrollToChild(
            *scrollRect, platform::ui::AsRect(found->GetObject()), 0, Ease::InOutQuad, anchor);
    }
}

// Reads the groups, not the list's children, so parked elements are included, while collapsed
// ones, whose own active flag is off, are left out. A group without titles is still reported, with
// an empty list.
std::vector<GameList::ShownCategory> OriginalGameList::ShownCategories() const {
    std::vector<ShownCategory> shown;
    for (const auto& group : _categoryElements) {
        ShownCategory category{group.CategoryName, {}};
        for (const auto& element : group.Elements) {
            const Object* object = element.Get();
            if (!object || object->IsDestroying() || !object->ActiveSelf()) {
                continue;
            }
            for (const auto* icon : object->GetComponentsInChildren<GameIcon>(true)) {
                if (icon->Game()) {
                    category.titles.push_back(icon->Game()->Name());
                }
            }
        }
        shown.push_back(std::move(category));
    }
    return shown;
}

// Tiles that no longer exist are passed over, so the result can be shorter than _gameIcons.
std::vector<GameIcon*> OriginalGameList::GameIcons() const {
    std::vector<GameIcon*> icons;
    for (const auto& [icon, rect] : _gameIcons) {
        if (auto* tile = icon.Get()) {
            icons.push_back(tile);
        }
    }
    return icons;
}

// --- Lifecycle

void OriginalGameList::OnEnable() {
    // Parked elements are hidden by their inactive parent while their own active flag stays on.
    // The layout relies on this difference: an element whose own flag is off counts as collapsed.
    if (offscreenContainer) {
        offscreenContainer->SetActive(false);
    }
    CacheRects();
}

void OriginalGameList::Update() {
    if (!_index.empty()) {
        UpdateOcclusion(false);
    }
}

void OriginalGameList::OnDestroy() {
    // Set before anything is released: a template or header load that ends later tests it and
    // stops, even if its reference to the component still resolves.
    _destroyed = true;
    for (const auto& handle : _addressableHandles) {
        if (handle.IsValid()) {
            foundation::AssetManager::Release(handle);
        }
    }
    _addressableHandles.clear();
    _templates.clear();
}

// UpdateOcclusion works out the scroll position from the parent's offset plus the list's own, and
// the visible width from the viewport, so these are refreshed at each enabling.
void OriginalGameList::CacheRects() {
    _viewport = scrollRect ? &scrollRect->GetObject() : nullptr;
    _contentRectTransform = GetObject().Parent();
    EnsureRect(GetObject());
}

// --- Templates

Task<void> OriginalGameList::LoadTemplates() {
    const Ref<OriginalGameList> self(this);
    std::vector<std::string> addresses{std::string(ColumnTemplateAddress)};
    for (const std::string* field :
         {&categoryPrefab, &categoryHolderPrefab, &expanderPrefab, &roundGameIconPrefab,
          &rectGameIconPrefab, &bigRudevavGameIconPrefab}) {
        // An address named by several fields is loaded once; a repeat would take a second handle
        // for the same map entry. Empty fields are skipped, and Make later returns null for them.
        if (!field->empty() &&
            std::find(addresses.begin(), addresses.end(), *field) == addresses.end()) {
            addresses.push_back(*field);
        }
    }
    using Load = foundation::AssetLoad<platform::content::ObjectTemplate>;
    std::vector<Task<Load>> loads;
    for (const auto& address : addresses) {
        loads.push_back(
            foundation::AssetManager::LoadSkinnedAssetAsync<platform::content::ObjectTemplate>(
                address, true, &GetObject()));
    }
    // The loop further down pairs results[i] with addresses[i], so addresses must not change once
    // the loads have been started.
    const std::vector<Load> results = co_await platform::engine::WhenAll(std::move(loads));
    // OnDestroy has already run and never knew these handles, so they are released here or they
    // would stay held.
    if (!self || _destroyed) {
        for (const auto& result : results) {
            if (result.Handle.IsValid()) {
                foundation::AssetManager::Release(result.Handle);
            }
        }
        co_return;
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        // A failed template does not stop the others: it stays out of the map, and the code that
        // needs it gets null from Make.
        if (!results[i].Asset) {
            foundation::Log::Error("Game list template '" + addresses[i] + "' could not be loaded",
                                   &GetObject(), LogTag);
            continue;
        }
        _templates[addresses[i]] = results[i].Asset;
        _addressableHandles.push_back(results[i].Handle);
    }
    _templatesLoaded = true;
}

// Null when the address is empty or its template did not load, so each caller has to test the
// result.
OriginalGameList::Object* OriginalGameList::Make(const std::string& address, Object& parent) {
    const auto found = _templates.find(address);
    if (found == _templates.end()) {
        return nullptr;
    }
    const platform::content::ObjectTemplate& templ = *found->second;
    return &platform::engine::Instantiate(templ.Builder(), templ.Name(), &parent, false);
}

// --- Building

void OriginalGameList::FirstBuild(std::vector<GamesCategory> categories) {
    // The build's own cost, for the lobby's scaling runs (the process's CPU: the build runs
    // on the main thread while the others wait on the network).
    const std::clock_t started = std::clock();
    // A build from scratch starts at the beginning of the row, whatever the scroll position was
    // before.
    if (auto* content =
            _contentRectTransform ? platform::ui::AsRect(*_contentRectTransform) : nullptr) {
        content->SetAnchoredPosition({0, 0});
    }
    _expandableCategoryColumns.clear();
    _expanderButtons.clear();
    _gameIcons.clear();
    // Parked elements are not children of the list.
    for (auto& group : _categoryElements) {
        for (auto& element : group.Elements) {
            if (Object* object = element.Get(); object && !object->IsDestroying()) {
                Object::Destroy(*object);
            }
        }
    }
    _categoryElements.clear();
    // Elements destroyed in the loop above may still be listed as children; the test keeps them
    // from being destroyed twice.
    for (Object* child : GetObject().Children()) {
        if (!child->IsDestroying()) {
            Object::Destroy(*child);
        }
    }
    // This list and _categoryElements stay in step, one group per category in the same order.
    // SmartRebuild uses one position for both.
    _currentGameCategories = std::move(categories);
    for (const auto& category : _currentGameCategories) {
        BuildCategory(category, AtEnd);
    }
    UpdateLayout();
    // Clock ticks become milliseconds: 25000 ticks at 1000000 per second give 25.0.
    const double milliseconds =
        1000.0 * static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.1f", milliseconds);
    foundation::Log::Print("Game list built: " + std::to_string(_gameIcons.size()) + " tiles in " +
                               figure + " ms of CPU",
                           LogTag);
}

// Reaches the new set while keeping the objects of unchanged categories. Vanished ones go first,
// then the new order is walked, so after step i the first i + 1 groups are final. From A, B, C to
// C, A, D: B is removed, C moves to the front, A already stands at 1 and D is built at 2.
void OriginalGameList::SmartRebuild(const std::vector<GamesCategory>& categories) {
    auto named = [](const std::string& name) {
        return [&name](const GamesCategory& c) { return c.Name() == name; };
    };
    // The names are copied before anything is removed, since RemoveCategory erases from the list
    // searched here and takes its name by reference.
    std::vector<std::string> gone;
    for (const auto& current : _currentGameCategories) {
        if (std::none_of(categories.begin(), categories.end(), named(current.Name()))) {
            gone.push_back(current.Name());
        }
    }
    for (const auto& name : gone) {
        RemoveCategory(name);
    }
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const GamesCategory& category = categories[i];
        const std::string& name = category.Name();
        auto current =
            std::find_if(_currentGameCategories.begin(), _currentGameCategories.end(), named(name));
        if (current == _currentGameCategories.end()) {
            foundation::Log::Print("New Category " + name, LogTag);
            BuildCategory(category, i);
            _currentGameCategories.insert(
                _currentGameCategories.begin() +
                    static_cast<std::ptrdiff_t>(std::min(i, _currentGameCategories.size())),
                category);
            continue;
        }
        // Both lists keep one order, so the group and its category move together.
        std::size_t at = static_cast<std::size_t>(current - _currentGameCategories.begin());
        // Positions below i are settled, so at is i or more and the group only moves towards the
        // front; erasing it first does not shift slot i.
        if (at != i && i < _categoryElements.size()) {
            auto move = [from = at, i](auto& list) {
                auto item = std::move(list[from]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(item));
            };
            move(_categoryElements);
            move(_currentGameCategories);
            at = i;
        }
        // With equal contents the group keeps its tiles, its loaded header and its expanded or
        // collapsed state.
        if (_currentGameCategories[at].ContentsEqual(category)) {
            continue;
        }
        // A changed category is rebuilt whole. The removal takes it out of both lists, so it goes
        // back into both at i, with its extra columns collapsed again.
        RemoveCategory(name);
        foundation::Log::Print("Replace Category " + name, LogTag);
        BuildCategory(category, i);
        _currentGameCategories.insert(
            _currentGameCategories.begin() +
                static_cast<std::ptrdiff_t>(std::min(i, _currentGameCategories.size())),
            category);
    }
    // One layout serves all the changes. It is needed even when nothing differed, because the
    // caller has emptied the index.
    UpdateLayout();
}

// Takes the category out of each container that refers to it. name must not refer into
// _currentGameCategories: its entry is erased there before name is used for the last time.
void OriginalGameList::RemoveCategory(const std::string& name) {
    auto group = std::find_if(_categoryElements.begin(), _categoryElements.end(),
                              [&name](const CategoryElement& g) { return g.CategoryName == name; });
    if (group != _categoryElements.end()) {
        for (auto& element : group->Elements) {
            if (Object* object = element.Get(); object && !object->IsDestroying()) {
                Object::Destroy(*object);
            }
        }
        _categoryElements.erase(group);
    }
    _expandableCategoryColumns.erase(name);
    // Tiles are matched by category name as well as by a dead or dying object, since a destroyed
    // column may not have taken its tiles with it yet.
    std::erase_if(_gameIcons, [&name](const auto& pair) {
        const GameIcon* icon = pair.first.Get();
        return !icon || (icon->Category() && icon->Category()->Name() == name) ||
               icon->GetObject().IsDestroying();
    });
    std::erase_if(_expanderButtons, [](const Ref<ui::SwapButton>& button) {
        return !button || button->GetObject().IsDestroying();
    });
    std::erase_if(_currentGameCategories,
                  [&name](const GamesCategory& c) { return c.Name() == name; });
    foundation::Log::Print("Removed Category " + name, LogTag);
}

// Inserts an empty group and fills it in display order: header, columns, expander. The elements
// get their places in the row only at the next UpdateLayout.
void OriginalGameList::BuildCategory(const GamesCategory& category, std::size_t position) {
    const std::string& name = category.Name();
    // "all" is shown in full whatever its length, without collapsible columns or an expander.
    const bool expandable = name != "all";
    _expandableCategoryColumns[name].clear();
    const auto at = static_cast<std::ptrdiff_t>(std::min(position, _categoryElements.size()));
    // group refers into the vector, so no group may be added or removed until this method is done.
    CategoryElement& group =
        *_categoryElements.insert(_categoryElements.begin() + at, CategoryElement{name, {}});

    // Header.
    Object* placeholder = nullptr;
    // A custom header loads asynchronously, so a holder keeps its place in the row meanwhile. If
    // the address does not exist or no holder can be made, the default header is used instead.
    if (const auto& address = category.CustomPrefabAddress();
        address &&
        foundation::AssetManager::DoesAddressableExist<platform::content::ObjectTemplate>(
            *address, false, &GetObject())) {
        placeholder = Make(categoryHolderPrefab, GetObject());
        if (placeholder) {
            AnchorAt(*placeholder, LeftMiddle);
            group.Elements.emplace_back(placeholder);
        } else {
            foundation::Log::Error("The game list has no category holder template", &GetObject(),
                                   LogTag);
        }
    }
    if (!placeholder) {
        if (Object* header = CreateDefaultHeader(category)) {
            group.Elements.emplace_back(header);
        }
    }

    // Columns.
    const std::vector<std::string>& slugs = category.Games();
    const std::size_t n = slugs.size();
    const bool singleRow = LobbySkins::UseSingleRow();
    // The column that still has room for a second tile. Five small games fill the columns 0+1, 2+3
    // and 4; a game with a count of 2 or more closes the open column and stands alone.
    Object* openColumn = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        const auto game = LookUpGame(slugs[i]);
        if (!game) {
            continue;
        }
        // Counts slugs, including those skipped for want of a game: with n = 4 nothing collapses,
        // with n = 5 only index 4 does.
        const bool collapsible = expandable && n >= 5 && i >= 4;
        Object* column = nullptr;
        bool spacer = false;
        if (openColumn && RudevavCount(*game) <= 1) {
            column = openColumn;
            openColumn = nullptr;
        } else if (RudevavCount(*game) >= 2) {
            column = CreateColumn2(group);
            openColumn = nullptr;
        } else {
            column = CreateColumn2(group);
            // Single-row skins leave no column open, so each tile gets its own and needs no
            // spacer.
            if (!singleRow && column) {
                openColumn = column;
                const auto next = i + 1 < n ? LookUpGame(slugs[i + 1]) : nullptr;
                // Looks one game ahead: if the category ends here or the next game takes a column
                // of its own, nothing will fill the second place and a spacer takes it.
                spacer = i + 1 == n || (next && RudevavCount(*next) >= 2);
            }
        }
        if (!column) {
            continue;
        }
        // One tile from index 4 on makes its whole column collapsible: if game 3 opens a column
        // and game 4 joins it, both are hidden.
        if (collapsible) {
            AddColumnToExpandableCategory(name, *column);
        }
        GameIcon* icon = InstantiateGameIcon(*game, *column);
        if (spacer) {
            AddSpacerToColumn(*column);
        }
        if (!icon) {
            continue;
        }
        icon->Setup(game, &category, false);
        _gameIcons.emplace_back(icon, &icon->GetObject());
    }

    // Added after the columns, so it stands at the right end of the category, behind the columns
    // it shows and hides.
    if (n >= 5 && expandable && !expanderPrefab.empty()) {
        AddExpander(name, group);
    }
    // Started last: a load that completes at once finds the group whole.
    if (placeholder) {
        LoadCustomHeader(category, *placeholder);
    }
}

OriginalGameList::Object* OriginalGameList::CreateDefaultHeader(const GamesCategory& category) {
    Object* header = Make(categoryPrefab, GetObject());
    if (!header) {
        foundation::Log::Error("The game list has no category template", &GetObject(), LogTag);
        return nullptr;
    }
    AnchorAt(*header, LeftMiddle);
    if (auto* label = header->GetComponent<GameListCategoryLabel>()) {
        label->Display(category);
    }
    return header;
}

void OriginalGameList::LoadCustomHeader(const GamesCategory& category, Object& placeholder) {
    PlaceCustomHeader(category, Ref<Object>(placeholder)).Forget(LogTag);
}

// The arguments are taken by value because the coroutine outlives the caller's references. The
// category must have a custom address; BuildCategory makes a placeholder only for one that does.
Task<void> OriginalGameList::PlaceCustomHeader(GamesCategory category, Ref<Object> placeholder) {
    const Ref<OriginalGameList> self(this);
    const std::string address = *category.CustomPrefabAddress();
    Object* loaded = co_await foundation::AssetManager::InstantiateSkinnedAssetAsync(
        address, placeholder.Get(), &GetObject());
    // The placeholder must still stand in a group of a living list; otherwise the category
    // was removed or replaced meanwhile and the load changes nothing.
    Ref<Object>* slot = nullptr;
    if (self && !_destroyed && placeholder && !placeholder->IsDestroying()) {
        for (auto& group : _categoryElements) {
            for (auto& element : group.Elements) {
                if (element.Get() == placeholder.Get()) {
                    slot = &element;
                }
            }
        }
    }
    if (!slot) {
        if (loaded && !loaded->IsDestroying()) {
            Object::Destroy(*loaded);
        }
        co_return;
    }
    // slot points into a group's vector. It stays valid to the end because nothing below suspends
    // or changes the number of elements.
    if (loaded) {
        loaded->SetParent(placeholder.Get(), false);
        AnchorAt(*loaded, Centre);
        if (auto* label = loaded->GetComponent<GameListCategoryLabel>()) {
            label->Display(category);
        }
        co_return;
    }
    foundation::Log::Error("Custom Category Prefab load error '" + address + "'", LogTag);
    Object* header = CreateDefaultHeader(category);
    if (!header) {
        co_return;
    }
    // The header takes the placeholder's place, parent and index entry, so the list shows it
    // where the placeholder was until its next layout.
    Object& old = *placeholder;
    header->SetParent(old.Parent(), false);
    header->GetTransform().SetLocalPosition(old.GetTransform().LocalPosition());
    // Otherwise the entry would refer to the destroyed placeholder, and visibility passes would
    // leave the new header alone until the next layout.
    for (auto& entry : _index) {
        if (entry.Transform.Get() == &old) {
            entry.Transform = header;
        }
    }
    *slot = header;
    Object::Destroy(old);
}

OriginalGameList::Object* OriginalGameList::CreateColumn2(CategoryElement& group) {
    Object* column = Make(std::string(ColumnTemplateAddress), GetObject());
    if (!column) {
        return nullptr;
    }
    AnchorAt(*column, LeftMiddle);
    group.Elements.emplace_back(column);
    // The adjustments are made on this instance, so other skins use the same column template
    // unchanged. The padding is read and written back whole to keep its other sides.
    if (LobbySkins::UseRectIcon()) {
        if (auto* layout = column->GetComponent<platform::ui::VerticalLayoutGroup>()) {
            EnsureRect(*column).SetSizeWithCurrentAnchors(platform::ui::RectAxis::Horizontal,
                                                          RectColumnWidth);
            layout->SetSpacing(RectColumnSpacing);
            platform::ui::RectOffset padding = layout->Padding();
            padding.left = 0;
            layout->SetPadding(padding);
        }
    }
    return column;
}

void OriginalGameList::AddSpacerToColumn(Object& column) {
    Object& spacer = Object::Create("spacer", &column);
    EnsureRect(spacer);
}

// Called for each collapsible tile, so a column with two of them comes twice and is stored once.
// Switching off its own active flag is what makes the layout give it no room.
void OriginalGameList::AddColumnToExpandableCategory(const std::string& name, Object& column) {
    auto& columns = _expandableCategoryColumns[name];
    if (std::none_of(columns.begin(), columns.end(),
                     [&column](const Ref<Object>& c) { return c.Get() == &column; })) {
        columns.emplace_back(column);
    }
    column.SetActive(false);
}

GameIcon* OriginalGameList::InstantiateGameIcon(const core::data::Data::Game& game,
                                                Object& column) {
    // The order matters: a count of 3 takes the big template even under a skin with rectangular
    // tiles.
    const std::string& address = RudevavCount(game) == 3     ? bigRudevavGameIconPrefab
                                 : LobbySkins::UseRectIcon() ? rectGameIconPrefab
                                                             : roundGameIconPrefab;
    Object* object = Make(address, column);
    if (!object) {
        foundation::Log::Error("No tile template for '" + game.Slug() + "'", &GetObject(), LogTag);
        return nullptr;
    }
    auto* icon = object->GetComponent<GameIcon>();
    if (!icon) {
        foundation::Log::Error("The tile template '" + address + "' has no GameIcon", &GetObject(),
                               LogTag);
        // Without the component the tile could be neither set up nor found later. icon is null
        // here, so the caller goes on to the next game.
        Object::Destroy(*object);
    }
    return icon;
}

void OriginalGameList::AddExpander(const std::string& name, CategoryElement& group) {
    Object* object = Make(expanderPrefab, GetObject());
    if (!object) {
        return;
    }
    auto* expander = object->GetComponent<ui::SwapButton>();
    if (!expander) {
        foundation::Log::Error("The expander template '" + expanderPrefab + "' has no SwapButton",
                               &GetObject(), LogTag);
        Object::Destroy(*object);
        return;
    }
    AnchorAt(*object, LeftMiddle);
    group.Elements.emplace_back(object);
    _expanderButtons.emplace_back(expander);
    // The handlers can be called after the list is gone, so they hold a checked reference and
    // their own copy of the name.
    const Ref<OriginalGameList> self(this);
    expander->Activated.Subscribe([self, name] {
        if (auto* list = self.Get()) {
            list->ExpandCategory(name);
        }
    });
    expander->Deactivated.Subscribe([self, name] {
        if (auto* list = self.Get()) {
            list->CollapseCategory(name);
            // Collapsing shortens the row and can leave the view far from the category, so the
            // list scrolls back to its header, after the collapse has laid the row out again.
            list->ScrollToCategory(name, ExpanderScrollSeconds);
        }
    });
}

// Only switches the columns on; UpdateLayout then gives them room and moves everything behind them
// to the right. Tiles are not built again.
void OriginalGameList::ExpandCategory(const std::string& name) {
    if (auto found = _expandableCategoryColumns.find(name);
        found != _expandableCategoryColumns.end()) {
        for (const auto& column : found->second) {
            if (Object* object = column.Get()) {
                object->SetActive(true);
            }
        }
    }
    UpdateLayout();
}

void OriginalGameList::CollapseCategory(const std::string& name) {
    if (auto found = _expandableCategoryColumns.find(name);
        found != _expandableCategoryColumns.end()) {
        for (const auto& column : found->second) {
            if (Object* object = column.Get()) {
                object->SetActive(false);
            }
        }
    }
    UpdateLayout();
}

// The pointer leads into the vector and holds only until a group is added, moved or removed.
OriginalGameList::CategoryElement* OriginalGameList::FindGroup(const std::string& name) {
    auto found = std::find_if(_categoryElements.begin(), _categoryElements.end(),
                              [&name](const CategoryElement& g) { return g.CategoryName == name; });
    return found == _categoryElements.end() ? nullptr : &*found;
}

// --- Layout and visibility

void OriginalGameList::UpdateLayout() {
    // The index comes first because the visibility pass reads it, and Changed last, so listeners
    // see the finished layout. An inactive list gets its index only; its elements are attached by
    // Update once it is active.
    CreateIndexManual();
    if (IsActiveAndEnabled()) {
        UpdateOcclusion(true);
    }
    Changed.Raise();
}

// Lays the elements side by side and records the centre of each. Widths 200 and 300 give centres
// 100 and 350 and a total of 500. Each element is parked on the way, and those in view are
// attached again by visibility passes.
void OriginalGameList::CreateIndexManual() {
    _index.clear();
    double sum = 0;
    for (const auto& group : _categoryElements) {
        for (const auto& element : group.Elements) {
            Object* object = element.Get();
            if (!object || object->IsDestroying()) {
                continue;
            }
            // A collapsed element gets no entry and adds no width, so the next one closes up to
            // its place.
            if (!object->ActiveSelf()) {
                if (offscreenContainer) {
                    object->SetParent(offscreenContainer, true);
                }
                continue;
            }
            const double width = EnsureRect(*object).GetRect().width;
            sum += width / 2;
            Index entry;
            entry.LocalPosition = {sum, 0};
            // Whole units are enough for the visibility test, so 175.5 becomes 175; Attach uses
            // the exact LocalPosition.
            entry.Position = static_cast<int>(sum);
            entry.SiblingIndex = static_cast<int>(_index.size());
            const auto icons = object->GetComponentsInChildren<GameIcon>(true);
            if (!icons.empty()) {
                entry.GameIcon1 = icons[0];
            }
            if (icons.size() == 2) {
                entry.GameIcon2 = icons[1];
            }
            entry.Transform = object;
            entry.CategoryName = group.CategoryName;
            object->GetTransform().SetLocalPosition({sum, 0, 0});
            if (offscreenContainer) {
                object->SetParent(offscreenContainer, true);
            }
            sum += width / 2;
            _index.push_back(std::move(entry));
        }
    }
    // The list becomes as wide as its elements together. The fitter is switched off and on only
    // afterwards, so it is enabled with the new width in place.
    EnsureRect(GetObject()).SetSizeWithCurrentAnchors(platform::ui::RectAxis::Horizontal, sum);
    if (auto* fitter = _contentRectTransform
                           ? _contentRectTransform->GetComponent<platform::ui::ContentSizeFitter>()
                           : nullptr) {
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
}

void OriginalGameList::UpdateOcclusion(bool force) {
    if (!force) {
        ++_scrollFrameIndex;
        const std::size_t count = _index.size();
        // Spreads the work over frames: each 12th checks the first half, each 14th the second, and
        // one divisible by both, such as 84, the first. With 7 entries the halves are 0 to 2 and 3
        // to 6.
        if (_scrollFrameIndex % 12 == 0) {
            _start = 0;
            _limit = count / 2;
        } else if (_scrollFrameIndex % 14 == 0) {
            _start = count / 2;
            _limit = count;
        } else {
            return;
        }
    }
    const auto* content =
        _contentRectTransform ? platform::ui::AsRect(*_contentRectTransform) : nullptr;
    const double contentX = content ? content->AnchoredPosition().x : 0;
    // Content moved left has a negative x, hence the sign: content at -600 and the list at 0 give
    // a view that starts at 600 in the row.
    _scrollPos = -(contentX + EnsureRect(GetObject()).AnchoredPosition().x);
    const auto* view = _viewport ? platform::ui::AsRect(*_viewport) : nullptr;
    const double width = view ? view->GetRect().width : 0;
    for (std::size_t i = _start; i < _limit && i < _index.size(); ++i) {
        Index& entry = _index[i];
        if (!entry.Transform) {
            continue;
        }
        // Tests the element's centre, not its edges, so the margin must cover half the widest
        // element or one could vanish while partly in view. From 600 with a view 1000 wide,
        // centres between 600 - margin and 1600 + margin stay.
        const bool inside = _scrollPos - ViewPortMargin < entry.Position &&
                            entry.Position < _scrollPos + width + ViewPortMargin;
        if (inside) {
            if (!entry.Added) {
                Attach(entry);
            }
            // Done for elements already attached too, because ScrollToCategory and ScrollToGame
            // attach without making the tiles visible.
            for (const auto* icon : {&entry.GameIcon1, &entry.GameIcon2}) {
                if (auto* tile = icon->Get()) {
                    tile->SetVisible(true);
                }
            }
        } else if (entry.Added) {
            Detach(entry);
        }
    }
}

void OriginalGameList::Attach(Index& entry) {
    Object* object = entry.Transform.Get();
    if (!object) {
        return;
    }
    // The list may have scrolled since the element was parked, and reparenting keeps the world
    // position, so the indexed position and a scale of 1 are written again.
    object->SetParent(&GetObject(), true);
    object->GetTransform().SetLocalPosition({entry.LocalPosition.x, entry.LocalPosition.y, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    entry.Added = true;
}

void OriginalGameList::Detach(Index& entry) {
    Object* object = entry.Transform.Get();
    if (!object) {
        return;
    }
    // Without a container the element stays a child of the list, and only its flag and its tiles'
    // state change.
    if (offscreenContainer) {
        object->SetParent(offscreenContainer, true);
    }
    entry.Added = false;
    for (const auto* icon : {&entry.GameIcon1, &entry.GameIcon2}) {
        if (auto* tile = icon->Get()) {
            tile->SetVisibleState(false);
        }
    }
}

}  // namespace features::lobby
