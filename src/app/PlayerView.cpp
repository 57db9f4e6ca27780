#include "app/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/App.h"
#include "core/data/Game.h"
#include "core/feature/BaseTeaserable.h"
#include "core/feature/Teaser.h"
#include "core/scenes/ErrorScene.h"
#include "core/scenes/LoadingProgress.h"
#include "core/scenes/Notification.h"
#include "core/scenes/NotificationScene.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/betselect/BetOption.h"
#include "features/lobby/betselect/BetSelect.h"
#include "features/lobby/betselect/BetSelectScene.h"
#include "features/lobby/featurebar/FeatureBarScene.h"
#include "features/lobby/featurebar/FeatureTeaserList.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/GameList.h"
#include "features/lobby/lobby/LobbyContent.h"
#include "features/lobby/lobbyteasers/RotationTeaserList.h"
#include "features/lobby/locks/LevelLockOverlay.h"
#include "features/lobby/locks/LoyaltyLockOverlay.h"
#include "features/lobby/megaflashwin/MegaFlashWinGameIconOverlay.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/play/PlaySceneWebView.h"
#include "features/lobby/rudevavbar/RudevavBar.h"
#include "features/lobby/rudevavbar/RudevavBarRowBase.h"
#include "features/lobby/search/GameInfo.h"
#include "features/lobby/search/GameList2.h"
#include "features/lobby/search/LobbyGameSearchScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Text.h"
#include "ui/TopBar.h"
#include "ui/teasers/TeaserHolder.h"

namespace app {

namespace {

std::string KindName(core::scenes::SceneType type) {
    switch (type) {
        case core::scenes::SceneType::Base:
            return "base scene";
        case core::scenes::SceneType::Overlay:
            return "overlay";
        case core::scenes::SceneType::Popup:
            return "popup";
    }
    return "scene";
}

std::string TextOf(const platform::engine::Ref<foundation::SkinableText>& label) {
    const auto* skinned = label.Get();
    const auto* text = skinned ? skinned->GetObject().GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->PlainText() : std::string();
}

// The non-empty plain texts, joined by " | ".
std::string JoinTexts(const std::vector<platform::ui::Text*>& labels) {
    std::string joined;
    for (const auto* label : labels) {
        if (const std::string part = label->PlainText(); !part.empty()) {
            joined += (joined.empty() ? "" : " | ") + part;
        }
    }
    return joined;
}

}  // namespace

PlayerView& PlayerView::Create(Writer writer) {
    auto& object = platform::engine::Object::Create("PlayerView");
    object.DontDestroyOnLoad();
    auto& view = object.AddComponent<PlayerView>();
    view._writer = std::move(writer);
    return view;
}

void PlayerView::Write(const std::string& text) const {
    if (_writer) {
        _writer(kPrefix + text);
    }
}

void PlayerView::LateUpdate() {
    auto* app = App::Instance();
    if (app && app != _app.Get()) {
        Attach(*app);
    }
    const bool loading = platform::engine::Loop::Current()->Scenes().IsLoaded("Loading");
    if (loading != _loadingShown) {
        _loadingShown = loading;
        Write(loading ? "Loading screen shown" : "Loading screen gone");
    }
    WriteNewToast();
    FollowLobbyLists();
    WriteGamePage();
    FollowSearch();
    WriteRudevavBar();
    WriteFeatureBar();
    if (--_framesToLockScan <= 0) {
        _framesToLockScan = LockScanFrames;
        WriteLockedTiles();
    }
    WriteTopBar();
}

// The page the play scene shows, without its query (it carries the session).
void PlayerView::WriteGamePage() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* handle =
        scenes ? scenes->FindSceneHandle(core::scenes::ScenesManager::PlayScenePath()) : nullptr;
    const auto* play =
        handle ? dynamic_cast<const features::lobby::PlayScene*>(handle->Controller()) : nullptr;
    const auto* webView = play && play->IsActive() ? play->WebView() : nullptr;
    const auto* native = webView ? webView->Native2DWebView() : nullptr;
    std::string page;
    if (native && webView->GetObject().ActiveInHierarchy() && !webView->LastLoadFailed()) {
        page = ui::NativeWebView::PageAddress(native->CurrentUrl());
    }
    if (page != _lastGamePage) {
        _lastGamePage = page;
        if (!page.empty()) {
            Write("Game page: " + page);
        }
    }
}

// "Search 'ST': Lucky Stars, Star Fruits": each time the search's results change.
void PlayerView::FollowSearch() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* handle =
        scenes ? scenes->FindSceneHandle(features::lobby::LobbyGameSearchScene::Address) : nullptr;
    const auto* scene = handle ? handle->Scene() : nullptr;
    const auto* followed = _searchList.Get();
    if (followed && scene && followed->GetObject().GetScene() == scene) {
        return;
    }
    const auto lists = scene ? scene->FindComponents<features::lobby::GameList2>(true)
                             : std::vector<features::lobby::GameList2*>{};
    auto* list = lists.empty() ? nullptr : lists.front();
    if (list == followed) {
        return;
    }
    _searchList = list;
    _lastSearch.clear();
    _searchSubscription.Reset();
    if (!list) {
        return;
    }
    _searchSubscription = list->ResultsChanged.SubscribeScoped(
        [this](const std::string& query, const features::lobby::GameInfoList& results) {
            std::string titles;
            for (const auto& entry : results) {
                if (entry && entry->GameData()) {
                    titles += (titles.empty() ? "" : ", ") + entry->GameData()->Name();
                }
            }
            std::string line =
                "Search '" + query + "': " + (titles.empty() ? std::string("no games") : titles);
            if (line != _lastSearch) {
                _lastSearch = line;
                Write(line);
            }
        });
}

// "Rudevav bar: <row> | <row>" for the bar of an open play scene, once per change; a bar
// that hides (or goes) is written as "hidden".
void PlayerView::WriteRudevavBar() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!_rudevavBar && scenes) {
        for (auto address : {core::scenes::ScenesManager::PlaySceneAddress,
                             core::scenes::ScenesManager::HighrollerPlaySceneAddress}) {
            const auto* handle = scenes->FindSceneHandle(address);
            auto* scene = handle ? handle->Scene() : nullptr;
            const auto bars = scene ? scene->FindComponents<features::lobby::RudevavBar>(true)
                                    : std::vector<features::lobby::RudevavBar*>{};
            if (!bars.empty()) {
                _rudevavBar = bars.front();
                break;
            }
        }
    }
    std::string rows;
    if (const auto* bar = _rudevavBar.Get()) {
        for (const auto* row : bar->VisibleRows()) {
            if (auto summary = row->Summary(); !summary.empty()) {
                rows += (rows.empty() ? "" : " | ") + summary;
            }
        }
    }
    if (rows.empty()) {
        rows = _lastRudevavBar.empty() ? std::string() : "hidden";
    }
    if (rows == _lastRudevavBar) {
        return;
    }
    _lastRudevavBar = rows;
    Write("Rudevav bar: " + rows);
}

// "Feature bar: <teaserable>, <teaserable> | big teaser": the grid in its order, and whether
// the big area shows.
void PlayerView::WriteFeatureBar() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* handle =
        scenes ? scenes->FindSceneHandle(core::scenes::SceneHelper::FeatureBarSceneAddress)
               : nullptr;
    auto* scene = handle ? handle->Scene() : nullptr;
    const auto bars = scene ? scene->FindComponents<features::lobby::FeatureBarScene>(true)
                            : std::vector<features::lobby::FeatureBarScene*>{};
    if (bars.empty()) {
        _lastFeatureBar.clear();
        return;
    }
    const auto& bar = *bars.front();
    std::string names;
    if (const auto* grid = bar.teaserList.Get()) {
        for (const auto* holder : grid->SortedHolders()) {
            const auto& teaser = holder->Teaser();
            const auto* owner = teaser ? teaser->AssociatedTeaserable() : nullptr;
            names += (names.empty() ? "" : ", ") +
                     (owner ? owner->GetObject().Name() : std::string("(gone)"));
        }
    }
    std::string line = "Feature bar: " + (names.empty() ? std::string("no teasers") : names);
    if (const auto* big = bar.bigTeaser.Get(); big && big->ActiveSelf()) {
        line += " | big teaser";
    }
    if (line != _lastFeatureBar) {
        _lastFeatureBar = line;
        Write(line);
    }
}

// "Locked tiles: Jumbo Fortune (level 20), Lightning Bolt (flash)": the loaded lobby tiles whose
// lock shows, each game once, in hierarchy order.
void PlayerView::WriteLockedTiles() {
    if (!_lobbyScene) {
        return;
    }
    std::vector<std::string> locks;
    for (const auto* tile :
         _lobbyScene->FindComponents<features::lobby::GameIcons::GameIcon>(false)) {
        if (!tile->Game()) {
            continue;
        }
        for (const auto& ref : tile->Overlays()) {
            const auto* overlay = ref.Get();
            std::string kind;
            if (const auto* level = dynamic_cast<const features::lobby::LevelLockOverlay*>(overlay);
                level && level->ContentLocked()) {
                kind = "level " + std::to_string(tile->Game()->UnlockLevel());
            } else if (const auto* tier =
                           dynamic_cast<const features::lobby::LoyaltyLockOverlay*>(overlay);
                       tier && tier->ContentLocked()) {
                kind = "loyalty tier " + std::to_string(tile->Game()->UnlockGroup());
            } else if (const auto* flash = dynamic_cast<
                           const features::lobby::MegaFlashWin::MegaFlashWinGameIconOverlay*>(
                           overlay);
                       flash && !flash->Unlocked()) {
                kind = "flash";
            }
            const std::string entry = tile->Game()->Name() + " (" + kind + ")";
            if (!kind.empty() && std::find(locks.begin(), locks.end(), entry) == locks.end()) {
                locks.push_back(entry);
            }
        }
    }
    std::string line;
    for (const auto& entry : locks) {
        line += (line.empty() ? "" : ", ") + entry;
    }
    if (line == _lastLocks) {
        return;
    }
    _lastLocks = line;
    Write("Locked tiles: " + (line.empty() ? std::string("none") : line));
}

// The first enabled bar; a count in progress shows its final value, so it is written once.
void PlayerView::WriteTopBar() {
    const auto bars = ui::TopBar::Enabled();
    if (bars.empty()) {
        return;
    }
    std::string summary = bars.front()->Summary();
    if (summary == _lastTopBar) {
        return;
    }
    _lastTopBar = std::move(summary);
    Write("Top bar: " + _lastTopBar);
}

// The lobby loads once per app; its lists are followed from the first frame it exists.
void PlayerView::FollowLobbyLists() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* handle =
        scenes
            ? scenes->FindSceneHandle(std::string(core::scenes::ScenesManager::LobbySceneAddress))
            : nullptr;
    auto* scene = handle ? handle->Scene() : nullptr;
    // A list that is gone ends its subscription: a new lobby may stand at the old address.
    const bool following =
        std::all_of(_lobbySubscriptions.begin(), _lobbySubscriptions.end(),
                    [](const platform::engine::Subscription& s) { return s.Active(); });
    if (scene == _lobbyScene && following) {
        return;
    }
    _lobbyScene = scene;
    _lobbySubscriptions.clear();
    _lastLobby.clear();
    if (!scene) {
        return;
    }
    for (auto* list : scene->FindComponents<features::lobby::GameList>(true)) {
        const platform::engine::Ref<features::lobby::GameList> ref(list);
        _lobbySubscriptions.push_back(list->Changed.SubscribeScoped([this, ref] {
            if (const auto* changed = ref.Get()) {
                WriteLobby(*changed);
            }
        }));
    }
    for (auto* banner : scene->FindComponents<features::lobby::RotationTeaserList>(true)) {
        auto* pager = banner->GetObject().GetComponentInParent<platform::ui::ScrollSnap>();
        if (!pager) {
            continue;
        }
        const platform::engine::Ref<features::lobby::RotationTeaserList> ref(banner);
        _lobbySubscriptions.push_back(pager->PageChanged.SubscribeScoped([this, ref](int page) {
            if (const auto* shown = ref.Get()) {
                WriteBannerPage(*shown, page);
            }
        }));
    }
}

// "Teaser banner 2/3: <teaserable>": the page as the player counts, and whose teaser it is.
void PlayerView::WriteBannerPage(const features::lobby::RotationTeaserList& banner, int page) {
    const auto& holders = banner.SortedHolders();
    if (page < 0 || static_cast<std::size_t>(page) >= holders.size() ||
        !banner.GetObject().ActiveInHierarchy()) {
        return;
    }
    const auto& teaser = holders[static_cast<std::size_t>(page)]->Teaser();
    const auto* owner = teaser ? teaser->AssociatedTeaserable() : nullptr;
    Write("Teaser banner " + std::to_string(page + 1) + "/" + std::to_string(holders.size()) +
          ": " + (owner ? owner->GetObject().Name() : std::string("(gone)")));
}

void PlayerView::WriteLobby(const features::lobby::GameList& list) {
    const std::string head = std::string("Lobby (") +
                             (features::lobby::LobbyContent::IsGrid() ? "grid" : "horizontal") +
                             ") | ";
    std::string lines;
    for (const auto& category : list.ShownCategories()) {
        std::string titles;
        for (const auto& title : category.titles) {
            titles += (titles.empty() ? "" : ", ") + title;
        }
        lines += head + category.name + ": " + titles + "\n";
    }
    if (lines == _lastLobby) {
        return;
    }
    _lastLobby = lines;
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
         start = end + 1) {
        Write(lines.substr(start, end - start));
    }
}

// The toast view is made after its popup opened, so its text is looked for every frame.
void PlayerView::WriteNewToast() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* handle =
        scenes ? scenes->FindSceneHandle(std::string(core::scenes::Notification::SceneAddress))
               : nullptr;
    const auto* scene = handle ? handle->Scene() : nullptr;
    if (!scene) {
        return;
    }
    for (auto* view : scene->FindComponents<core::scenes::DefaultNotificationPrefab>(true)) {
        if (!view->GetNotificationBase() || view == _lastToastView.Get()) {
            continue;
        }
        _lastToastView = view;
        Write("Toast: " +
              JoinTexts(view->GetObject().GetComponentsInChildren<platform::ui::Text>(true)));
    }
}

void PlayerView::Attach(App& app) {
    _subscriptions.clear();
    _app = &app;
    _lastProgress.clear();
    if (auto* startUp = app.StartUp()) {
        _subscriptions.push_back(startUp->Progress.SubscribeScoped(
            [this](const core::scenes::LoadingProgress& progress) { OnProgress(progress); }));
    }
    if (auto* scenes = app.Scenes()) {
        _subscriptions.push_back(scenes->SceneActivated.SubscribeScoped(
            [this](const std::string& address) { OnSceneActivated(address); }));
        _subscriptions.push_back(scenes->SceneRemoved.SubscribeScoped(
            [this](const std::string& address) { OnSceneRemoved(address); }));
    }
}

void PlayerView::OnProgress(const core::scenes::LoadingProgress& progress) {
    const int percent = static_cast<int>(std::lround(progress.Progress() * 100));
    std::string line = "Loading bar " + std::to_string(percent) + "% | " + progress.Message();
    if (line != _lastProgress) {
        _lastProgress = line;
        Write(line);
    }
}

void PlayerView::OnSceneActivated(const std::string& address) {
    auto* app = _app.Get();
    auto* scenes = app ? app->Scenes() : nullptr;
    const auto* handle = scenes ? scenes->FindSceneHandle(address) : nullptr;
    if (!handle) {
        return;
    }
    Write("Opened " + KindName(handle->Type) + " " + address);
    if (const auto* error = dynamic_cast<const core::scenes::ErrorScene*>(handle->Controller())) {
        Write("  text: " + TextOf(error->label));
        if (const std::string code = TextOf(error->errorCodeLabel); !code.empty()) {
            Write("  code: " + code);
        }
        return;
    }
    // Any other popup: what its shown labels and fields say, in hierarchy order.
    const auto* scene = handle->Scene();
    if (handle->Type == core::scenes::SceneType::Popup && scene) {
        if (const std::string texts = JoinTexts(scene->FindComponents<platform::ui::Text>(false));
            !texts.empty()) {
            Write("  texts: " + texts);
        }
    }
    if (auto* popup = dynamic_cast<features::lobby::BetSelectScene*>(handle->Controller());
        popup && popup->betSelect) {
        FollowBetSelect(address, *popup->betSelect);
    }
}

// "Bet select: <address> | 100, 500 (rudevav), 1 000 (locked)": the bets as their buttons
// show them, now when the popup filled them already, else when it does (the joker popup after
// a purchase).
void PlayerView::FollowBetSelect(const std::string& address, features::lobby::BetSelect& select) {
    const platform::engine::Ref<features::lobby::BetSelect> ref(select);
    const auto write = [this, address, ref] {
        const auto* shown = ref.Get();
        if (!shown) {
            return;
        }
        std::string bets;
        for (const auto* option : shown->ShownOptions()) {
            bets += (bets.empty() ? "" : ", ") +
                    (option->label ? option->label->PlainText() : std::to_string(option->Bet()));
            if (option->IsLocked()) {
                bets += " (locked)";
            } else if (option->IsRudevav()) {
                bets += " (rudevav)";
            }
        }
        Write("Bet select: " + address + " | " + (bets.empty() ? "none" : bets));
    };
    _betSelectShown = select.BetsShown.SubscribeScoped(write);
    if (select.ShowsBets()) {
        write();
    }
}

void PlayerView::OnSceneRemoved(const std::string& address) {
    Write("Closed " + address);
}

}  // namespace app
