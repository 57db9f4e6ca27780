#pragma once
// PlayerView: what a player would see, written as lines a person can read while the client
// runs headless (namespace app): the loading bar's progress and status text, the start-up
// screen appearing and going, every scene or popup opened and closed with its address and
// kind, the text and code line of every error popup, the text of every toast once its view
// has it, the lobby's layout with one line per category and the titles of its shown tiles
// whenever the game list changes, each page the lobby's rotating banner turns to, the bets a
// bet-select popup offers whenever it shows them, the game page the play scene shows (without
// its query), the game search's query with the titles it finds whenever they change, the
// rows of the play scene's rudevav bar whenever what they show changes, the teasers of the
// open feature bar whenever they change, which shown tiles carry a lock (level, loyalty tier,
// flash win) whenever that changes, and the top bar's chips, jokers and level whenever one of
// them changes.
//
//   auto& view = PlayerView::Create([](const std::string& line) { std::puts(line.c_str()); });
//
// It lives in the survivor scene and follows each new App after a reload by itself.
//
// Rules: main thread only.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Scene;
}

namespace core::scenes {
class DefaultNotificationPrefab;
class LoadingProgress;
}  // namespace core::scenes

namespace features::lobby {
class BetSelect;
class GameList;
class GameList2;
class RotationTeaserList;
class RudevavBar;
}  // namespace features::lobby

namespace app {

class App;

class PlayerView : public platform::engine::Component {
public:
    using Writer = std::function<void(const std::string& line)>;
    static constexpr const char* kPrefix = "[player] ";

    // An object "PlayerView" in the survivor scene with the view on it.
    static PlayerView& Create(Writer writer);
    // Writes one line of the runner's own (why the run ends, for example).
    void Note(const std::string& text) const { Write(text); }

protected:
    void LateUpdate() override;

private:
    void Attach(App& app);
    void Write(const std::string& text) const;
    void OnProgress(const core::scenes::LoadingProgress& progress);
    void OnSceneActivated(const std::string& address);
    void OnSceneRemoved(const std::string& address);
    void WriteNewToast();
    void FollowLobbyLists();
    void WriteLobby(const features::lobby::GameList& list);
    void WriteBannerPage(const features::lobby::RotationTeaserList& banner, int page);
    void WriteGamePage();
    void FollowBetSelect(const std::string& address, features::lobby::BetSelect& select);
    void FollowSearch();
    void WriteRudevavBar();
    void WriteFeatureBar();
    void WriteLockedTiles();
    void WriteTopBar();

    Writer _writer;
    platform::engine::Ref<App> _app;
    std::vector<platform::engine::Subscription> _subscriptions;
    bool _loadingShown = false;
    std::string _lastProgress;
    // The toast view written last (each showing of a toast has a view of its own).
    platform::engine::Ref<core::scenes::DefaultNotificationPrefab> _lastToastView;
    // The lobby scene whose game lists are followed, and what was written of them last.
    platform::engine::Scene* _lobbyScene = nullptr;
    std::vector<platform::engine::Subscription> _lobbySubscriptions;
    std::string _lastLobby;
    // The game page written last (empty while none shows).
    std::string _lastGamePage;
    // The bets of the bet-select popup shown last, written at each fill of its buttons.
    platform::engine::Subscription _betSelectShown;
    // The game search's result list followed, and its line written last.
    platform::engine::Ref<features::lobby::GameList2> _searchList;
    platform::engine::Subscription _searchSubscription;
    std::string _lastSearch;
    // The play scene's rudevav bar and the rows written of it last.
    platform::engine::Ref<features::lobby::RudevavBar> _rudevavBar;
    std::string _lastRudevavBar;
    // What the open feature bar showed when it was written last; empty while it is closed.
    std::string _lastFeatureBar;
    // The locked tiles written last, looked for every LockScanFrames frames.
    static constexpr int LockScanFrames = 30;
    int _framesToLockScan = 0;
    std::string _lastLocks;
    // What the top bar showed when last written: its balances once their counts end.
    std::string _lastTopBar;
};

}  // namespace app
