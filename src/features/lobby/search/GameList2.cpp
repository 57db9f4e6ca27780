/*
 * Builds two orderings of the same shared entries, filters them by name and shows one list at a
 * time through a chain of delayed steps. ShowGames switches the canvas off and parks the tiles,
 * Layout later fills the matrix and the grid, and ScrollToTop resets the scroll position, brings
 * the canvas back and starts the animation. OnScroll then makes and places tiles for the rows the
 * matrix reports. A generation number raised by ShowGames lets the delayed steps of an older
 * request drop out. Both orders stay empty until CreateInfo has loaded the entries.
 */
#include "features/lobby/search/GameList2.h"

#include <algorithm>

#include "core/config/Device.h"
#include "core/data/ContentControlManager.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "features/lobby/search/RectGameIcon.h"
#include "features/lobby/search/SearchGameGrid.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/locale/CultureText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace features::lobby {

using platform::engine::Object;

void GameList2::Initialize() {
    _currentOrder = GameOrder::Alphabet;
    CreateInfo();
    const platform::engine::Ref<GameList2> self(*this);
    foundation::ExtensionMethods::DelayActionByFrame(*this, [self] {
        if (auto* list = self.Get()) {
            // A fresh matrix holds no list, so the coming Update can't mistake the list for one
            // already held and builds its rows anew.
            list->_screenIcons = GameMatrix();
            list->ShowGames(list->TargetIconList(), RectIconAnimations::OnEnter);
            list->ResultsChanged.Raise(std::string(), *list->TargetIconList());
            list->UpdateSize();
        }
    });
}

void GameList2::CreateInfo() {
    auto recommended = std::make_shared<GameInfoList>();
    auto* data = core::data::DataManager::Running();
    if (data) {
        const auto slugs = data->ContentControl().GetGameSlugsFromCluster(AllCluster);
        Object* onScreen = content ? &content->GetObject() : nullptr;
        for (const auto& slug : slugs.value_or(std::vector<std::string>{})) {
            auto game = data->Games().GetGame(slug);
            if (!game) {
                foundation::Log::Warning("Game search: an empty slug in the cluster \"all\"",
                                         foundation::LogChannel::Lobby);
                continue;
            }
            recommended->push_back(
                std::make_shared<GameInfo>(std::move(game), onScreen, offScreenParent));
        }
    }
    auto alphabet = std::make_shared<GameInfoList>(*recommended);
    // Slugs without a game were skipped above, so the comparison can read each entry's game
    // without a check.
    std::stable_sort(alphabet->begin(), alphabet->end(), [](const auto& a, const auto& b) {
        return platform::device::CultureCompare(a->GameData()->Name(), b->GameData()->Name()) < 0;
    });
    _recommendedOrder = std::move(recommended);
    _alphabetOrder = std::move(alphabet);
}

const GameInfoListPtr& GameList2::TargetIconList() const {
    return _currentOrder == GameOrder::Alphabet ? _alphabetOrder : _recommendedOrder;
}

void GameList2::FilterList(const std::string& name, GameOrder order) {
    // TargetIconList reads the current order, so this has to be set before a list is picked.
    _currentOrder = order;
    const auto kind = order == GameOrder::Alphabet ? RectIconAnimations::OnSearch
                                                   : RectIconAnimations::OnRecommended;
    GameInfoListPtr shown;
    bool empty = false;
    if (name.empty()) {
        shown = TargetIconList();
    } else if (auto cached = _cachedGames.find({name, order}); cached != _cachedGames.end()) {
        shown = cached->second;
    } else {
        auto filtered = std::make_shared<GameInfoList>();
        for (const auto& entry : *TargetIconList()) {
            if (entry->Contains(name)) {
                filtered->push_back(entry);
            }
        }
        ++_filterCount;
        _filteredIcons = filtered;
        empty = filtered->empty();
        // An empty result stays out of the cache: a cached one would be found by the branch above,
        // where the flag remains false, and repeating a query without matches would hide the
        // message.
        if (!empty) {
            _cachedGames.emplace(CacheKey{name, order}, filtered);
        }
        shown = std::move(filtered);
    }
    if (noResultMsg) {
        noResultMsg->SetActive(empty);
    }
    // ShowGames takes its own copy of the shared pointer, so the list is still there for the
    // event, which is raised before the delayed layout runs.
    ShowGames(shown, kind);
    ResultsChanged.Raise(name, *shown);
}

void GameList2::ShowGames(GameInfoListPtr list, RectIconAnimations kind) {
    if (auto* canvas = ViewPortCanvas()) {
        canvas->SetEnabled(false);
    }
    Clear();
    // Each request captures its own number. With requests in frames 0 and 4, the first layout
    // comes due in frame 10 with number 1, finds 2 and returns; the second runs in frame 14.
    const std::uint64_t generation = ++_showGeneration;
    // A routine from an earlier layout may still be waiting for the end of a frame; left running,
    // it could move the scroll position once more.
    if (_scrollRoutine) {
        StopRoutine(_scrollRoutine);
        _scrollRoutine = {};
    }
    const platform::engine::Ref<GameList2> self(*this);
    foundation::ExtensionMethods::DelayActionByFrame(
        *this,
        [self, list = std::move(list), kind, generation] {
            if (auto* owner = self.Get()) {
                owner->Layout(list, kind, generation);
            }
        },
        ShowDelayFrames);
}

void GameList2::Layout(GameInfoListPtr list, RectIconAnimations kind, std::uint64_t generation) {
    if (generation != _showGeneration || !list) {
        return;
    }
    auto* grid = Grid();
    if (grid) {
        grid->Clear();
    }
    // The rows must be built before the grid reads their number and before tiles are made, because
    // Update also sets the Location that goes into each tile's name.
    _screenIcons.Update(list);
    _displayedIcon.clear();
    if (grid) {
        grid->Initialize(_screenIcons.Dimension().y, offScreenParent);
    }
    // The first 15 entries fill five rows of three; a shorter list gives all it has. Later rows
    // get their tiles in OnScroll.
    const std::size_t first = std::min(FirstTiles, list->size());
    for (std::size_t i = 0; i < first; ++i) {
        const auto& entry = (*list)[i];
        MakeAndPlace(entry);
        _displayedIcon.push_back(entry);
    }
    _scrollRoutine = StartRoutine(ScrollToTop(kind, generation));
}

platform::engine::Routine GameList2::ScrollToTop(RectIconAnimations kind,
                                                 std::uint64_t generation) {
    if (_screenIcons.Count() == 0) {
        co_return;
    }
    if (auto* scroll = ScrollView()) {
        // The view goes just below the top first and to the top after the end of the frame, so the
        // position changes even if it was already 1.
        scroll->SetNormalizedPosition({1, 0.99});
    }
    co_await platform::engine::WaitForEndOfFrame{};
    if (auto* scroll = ScrollView()) {
        scroll->SetNormalizedPosition({1, 1});
    }
    co_await platform::engine::WaitForEndOfFrame{};
    // Switching the canvas on for an outdated request would uncover the list while the newer one
    // still waits for its layout.
    if (generation != _showGeneration) {
        co_return;
    }
    if (auto* scroll = ScrollView()) {
        scroll->SetEnabled(true);
    }
    if (auto* canvas = ViewPortCanvas()) {
        canvas->SetEnabled(true);
    }
    PlayRectIconAnimation(kind);
    // One subscription serves all later lists, because OnScroll works on whatever the matrix holds
    // at that moment.
    if (kind == RectIconAnimations::OnEnter && !_scrolled.Active()) {
        if (auto* scroll = ScrollView()) {
            const platform::engine::Ref<GameList2> self(*this);
            _scrolled =
                scroll->OnValueChanged.SubscribeScoped([self](platform::engine::Vector2 at) {
                    if (auto* owner = self.Get()) {
                        owner->OnScroll(at);
                    }
                });
        }
    }
}

void GameList2::Clear() {
    for (const auto& entry : _displayedIcon) {
        // Hiding only parks the tile; the entry keeps it for the next list that contains the same
        // game.
        entry->Hide();
    }
    _displayedIcon.clear();
}

void GameList2::OnScroll(platform::engine::Vector2 position) {
    auto* view = ViewPort();
    std::optional<GameInfoList> visible;
    // All rows are in view when the content fits: the scroll position then says nothing.
    if (content && view &&
        content->GetRect().height <= platform::ui::EnsureRect(*view).GetRect().height &&
        _screenIcons.List() && _screenIcons.RowCount() > 0) {
        visible = *_screenIcons.List();
    } else {
        // This call also hides the entries of rows outside the window, so only the returned ones
        // need placing below.
        visible = _screenIcons.GetVisibleIconInfo(position.y, viewRange);
    }
    if (!visible) {
        return;
    }
    _displayedIcon = std::move(*visible);
    for (const auto& entry : _displayedIcon) {
        MakeAndPlace(entry);
    }
}

void GameList2::MakeAndPlace(const std::shared_ptr<GameInfo>& entry) {
    if (!entry) {
        return;
    }
    // Scrolling brings the same entry here repeatedly, and only the first successful pass makes a
    // tile. After a failed one the entry has no tile, Show does nothing, and the next pass tries
    // again.
    if (!entry->GameIcon()) {
        if (auto* icon = InstantiateGameIcon(entry->GameData())) {
            entry->SetGameIcon(*icon, entry);
        }
    }
    entry->Show();
    if (auto* grid = Grid()) {
        // The grid is handed a plain pointer; Layout clears the grid before Update lets go of the
        // list that holds the entries.
        grid->AddIcon(entry.get());
    }
}

void GameList2::PlayRectIconAnimation(RectIconAnimations kind) {
    const std::size_t count = std::min(AnimatedTiles, _displayedIcon.size());
    for (std::size_t i = 0; i < count; ++i) {
        _displayedIcon[i]->PlayAnimation(kind);
    }
}

LobbyGameSearch::RectGameIcon* GameList2::InstantiateGameIcon(const GameInfo::GamePtr& game) {
    if (!gameIconPrefab.builder || !content) {
        foundation::Log::Warning("Game search: no tile template to show a game",
                                 foundation::LogChannel::Lobby);
        return nullptr;
    }
    Object& object = platform::engine::Instantiate(gameIconPrefab.builder, gameIconPrefab.name,
                                                   &content->GetObject(), false);
    auto* icon = object.GetComponent<LobbyGameSearch::RectGameIcon>();
    if (!icon) {
        foundation::Log::Warning("Game search: the tile template has no search tile",
                                 foundation::LogChannel::Lobby);
        // The new object already sits under the content, so it is removed rather than left there
        // without an entry to hide it.
        Object::Destroy(object);
        return nullptr;
    }
    icon->Setup(game, true);
    if (auto* animation = icon->Animation(); animation && recommendedAnimationPos) {
        animation->RecommendedStartPos = recommendedAnimationPos->Position();
    }
    return icon;
}

void GameList2::UpdateSize() {
    const auto* device = core::app::Device::Current();
    auto* view = ViewPort();
    if (!device || !device->HasNotch() || !view) {
        return;
    }
    platform::ui::EnsureRect(*view).StretchToParent();
    if (auto* grid = Grid()) {
        grid->Refresh();
    }
}

SearchGameGrid* GameList2::Grid() {
    // Looked up on first use and kept; while nothing is found, each call tries again. The
    // accessors below work the same way.
    if (!_grid && content) {
        _grid = content->GetObject().GetComponent<SearchGameGrid>();
    }
    return _grid.Get();
}

Object* GameList2::ViewPort() {
    if (!_viewPort && GetObject().ChildCount() > 0) {
        _viewPort = &GetObject().Child(0);
    }
    return _viewPort.Get();
}

platform::ui::ScrollRect* GameList2::ScrollView() {
    if (!_scrollView) {
        _scrollView = GetObject().GetComponent<platform::ui::ScrollRect>();
    }
    return _scrollView.Get();
}

platform::ui::Canvas* GameList2::ViewPortCanvas() {
    if (!_viewPortCanvas) {
        if (auto* view = ViewPort()) {
            _viewPortCanvas = view->GetComponent<platform::ui::Canvas>();
        }
    }
    return _viewPortCanvas.Get();
}

}  // namespace features::lobby
