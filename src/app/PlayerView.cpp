#include "app/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/App.h"
#include "core/feature/BaseTeaserable.h"
#include "core/feature/Teaser.h"
#include "core/scenes/ErrorScene.h"
#include "core/scenes/LoadingProgress.h"
#include "core/scenes/Notification.h"
#include "core/scenes/NotificationScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/lobby/GameList.h"
#include "features/lobby/lobby/LobbyContent.h"
#include "features/lobby/lobbyteasers/RotationTeaserList.h"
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
    WriteTopBar();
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
}

void PlayerView::OnSceneRemoved(const std::string& address) {
    Write("Closed " + address);
}

}  // namespace app
