#pragma once
// DinoDigger::GameTeaser: the digging game's side view beside a running slot game (namespace
// features::minigames::DinoDigger). It shows one of four sub-views by the game's status: the
// info panels, the waiting view, the map with its header, the summary of the last game.
//
//   view.Activate();              // shows the view, reconnects the socket for a fresh state
//   view.UpdateTeaser(event);     // on every Updated: the sub-view, the x-rays, the counts
//
// A summary marks the next Playing update as a new game: the map and the x-rayed tiles are
// cleared before it is drawn. Going from the waiting view to the map plays the intro.
// Destroying the view clears the socket service's callbacks (the connection stays open).
//
// Rules: main thread only. Follows the event's Updated from its wake-up until destroyed.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace ui {
class Jukebox;
class SwitchViewManager;
}  // namespace ui

namespace features::minigames::DinoDigger {

class Event;
class GameHeader;
class GameInactiveView;
class GameRewardView;
class MapController;
struct GameData;
struct LastGameData;
struct UserData;

// Each value's name is the object name of its sub-view.
enum class GameViews {
    Unset = 0,
    InactiveView = 1,
    PendingView = 2,
    PlayingView = 3,
    RewardView = 4
};

std::string_view ToString(GameViews view);

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<ui::SwitchViewManager> switchViewManager;
    platform::engine::Ref<GameInactiveView> inactiveView;
    platform::engine::Ref<GameRewardView> rewardView;
    platform::engine::Ref<MapController> mapController;
    platform::engine::Ref<GameHeader> gameHeader;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void Activate() override;
    void UpdateTeaser(Event& event);
    void OpenView(GameViews view);
    void UpdateGamePlay(const GameData& data);
    void UpdateLastGameData(const std::optional<LastGameData>& lastGame);
    void UpdateUserData(const std::optional<UserData>& data);
    void OnTapInfo();
    void OnTapShop();

    GameViews CurrentView() const { return _currentView; }
    bool NewGamePending() const { return _newGame; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameViews _currentView = GameViews::Unset;
    bool _newGame = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::DinoDigger
