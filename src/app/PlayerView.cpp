#include "app/PlayerView.h"

#include <utility>

#include "app/App.h"
#include "app/player/DevBarLine.h"
#include "app/player/DropLine.h"
#include "app/player/ExtraBetsLine.h"
#include "app/player/FeatureBarLine.h"
#include "app/player/GamePageLine.h"
#include "app/player/JumboRudevavLine.h"
#include "app/player/LoadingLines.h"
#include "app/player/LobbyLines.h"
#include "app/player/LockedTilesLine.h"
#include "app/player/RudevavBarLine.h"
#include "app/player/RudevavWheelLine.h"
#include "app/player/SceneLines.h"
#include "app/player/SearchLine.h"
#include "app/player/SpinBotLine.h"
#include "app/player/ToastLine.h"
#include "app/player/TopBarLine.h"
#include "platform/engine/Object.h"

namespace app {

// In the order they run each frame.
struct PlayerView::Followers {
    explicit Followers(player::Write writer) : write(std::move(writer)) {}

    player::Write write;
    player::LoadingLines loading{write};
    player::SceneLines scenes{write};
    player::ToastLine toast{write};
    player::LobbyLines lobby{write};
    player::GamePageLine gamePage{write};
    player::SearchLine search{write};
    player::RudevavBarLine rudevavBar{write};
    player::FeatureBarLine featureBar{write};
    player::LockedTilesLine lockedTiles{write};
    player::TopBarLine topBar{write};
    player::RudevavWheelLine rudevavWheel{write};
    player::ExtraBetsLine extraBets{write};
    player::DropLine drop{write};
    player::SpinBotLine spinBot{write};
    player::DevBarLine devBar{write};
    player::JumboRudevavLine jumboRudevav{write};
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
    followers.rudevavWheel.Update();
    followers.extraBets.Update();
    followers.drop.Update();
    followers.spinBot.Update();
    followers.devBar.Update();
    followers.jumboRudevav.Update();
}

}  // namespace app
