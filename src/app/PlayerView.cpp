#include "app/PlayerView.h"

#include <utility>

#include "app/App.h"
#include "app/player/FeatureBarLine.h"
#include "app/player/GamePageLine.h"
#include "app/player/JumboRudevavLine.h"
#include "app/player/LoadingLines.h"
#include "app/player/LobbyLines.h"
#include "app/player/LockedTilesLine.h"
#include "app/player/RudevavBarLine.h"
#include "app/player/SceneLines.h"
#include "app/player/SearchLine.h"
#include "app/player/ToastLine.h"
#include "app/player/TopBarLine.h"
#include "platform/engine/Object.h"

namespace app {

// In the order they run each frame.
struct PlayerView::Followers {
    explicit Followers(const player::Write& write)
        : loading(write),
          scenes(write),
          toast(write),
          lobby(write),
          gamePage(write),
          search(write),
          rudevavBar(write),
          featureBar(write),
          lockedTiles(write),
          topBar(write),
          jumboRudevav(write) {}

    player::LoadingLines loading;
    player::SceneLines scenes;
    player::ToastLine toast;
    player::LobbyLines lobby;
    player::GamePageLine gamePage;
    player::SearchLine search;
    player::RudevavBarLine rudevavBar;
    player::FeatureBarLine featureBar;
    player::LockedTilesLine lockedTiles;
    player::TopBarLine topBar;
    player::JumboRudevavLine jumboRudevav;
};

PlayerView::PlayerView()
    : _followers(std::make_unique<Followers>([this](const std::string& text) { Write(text); })) {}

PlayerView::~PlayerView() = default;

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
    auto& followers = *_followers;
    if (auto* app = App::Instance(); app && app != _app.Get()) {
        _app = app;
        followers.loading.Attach(*app);
        followers.scenes.Attach(*app);
    }
    followers.loading.Update();
    followers.toast.Update();
    followers.lobby.Update();
    followers.gamePage.Update();
    followers.search.Update();
    followers.rudevavBar.Update();
    followers.featureBar.Update();
    followers.lockedTiles.Update(followers.lobby.LobbyScene());
    followers.topBar.Update();
    followers.jumboRudevav.Update();
}

}  // namespace app
