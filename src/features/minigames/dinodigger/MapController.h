#pragma once
// DinoDigger::MapController: the digging game's playing view, a grid of 4 x 7 tiles drawn from
// the event's game data (namespace features::minigames::DinoDigger). It decides nothing: a tap
// opens the tile menu, the menu's choice goes to the event, and every change comes back as
// game data.
//
//   map.Initialize();            // once: the tile table, the selector, the players' holder
//   map.UpdateView(gameData);    // stage, countdown, every tile, completed shapes
//   map.ShowDetectors(xRay);     // x-rayed bones pulse, centres marked once per game
//
// Grid: the k-th of the 28 tiles is registered as (k mod 4 + 1, k div 4 + 1) and named
// "Tile [x,y]". A record outside the grid stops the update with "Tile Count Mismatch: (x, y)".
// The player's own dig blocks the menu for digDuration; another player's dig shows that
// player's avatar on the tile for 5 s. A bone shape whose pieces are all open shows one valid
// mark, on its tile with the greatest Y, then the greatest X.
//
// Rules: main thread only. The map listens to the tiles while enabled, to its selector from
// Initialize on.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "features/minigames/dinodigger/PlayerStorage.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}

namespace features::minigames::DinoDigger {

class AutoClose;
class CellSelector;
class DigProgression;
class Tile;

class MapController : public ui::SwitchViewController {
public:
    static constexpr int Width = 4;
    static constexpr int Height = 7;
    static constexpr double PlayerShowSeconds = 5;

    // --- Set in the scene
    std::vector<platform::engine::Ref<Tile>> tiles;
    platform::engine::Ref<CellSelector> selector;
    platform::engine::Ref<DigProgression> digProgression;
    platform::engine::Ref<AutoClose> autoClose;
    platform::engine::Ref<platform::engine::Object> playersHolder;
    std::vector<std::string> stagesAddresses;
    double rewardShowTime = 1;
    double digDuration = 2;

    void Initialize();
    void UpdateView(const GameData& data);
    void NewGame();
    void ShowDetectors(const std::optional<DetectorData>& data);

    // --- Handlers of the tiles and the selector
    void OnTapTile(Tile& tile);
    void SendGameAction(std::string_view action, Tile& tile);
    void OnTileDig(Tile& tile);
    void OnTileUncovered(Tile& tile);

    Tile* GetTile(Coordinate at) const;
    bool MenuUsable() const { return _menuUsable; }
    int CurrentStage() const { return _currentStage; }
    const std::string& Background() const { return _background; }
    int NewRoundsShown() const { return _newRounds; }
    const std::set<Coordinate>& DetectorEffects() const { return _detectorEffects; }
    PlayerStorage* Players() { return _players.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupTilesMatrix();
    bool IsNewStage(int stage) const { return _currentStage >= 0 && _currentStage < stage; }
    void UpdateCompletedShapes(Tile& tile);
    void DiscoverDetectedTile(const TileData& record);

    std::map<Coordinate, Tile*> _table;
    std::map<std::string, std::set<Tile*>> _completedShapes;
    std::set<Coordinate> _detectorEffects;
    std::unique_ptr<PlayerStorage> _players;
    std::optional<GameData> _gameData;
    bool _initialized = false;
    bool _menuUsable = true;
    int _currentStage = -1;
    std::optional<platform::engine::Vector2> _lastDig;
    std::string _background;
    int _newRounds = 0;
    // The tiles' events while enabled; the selector's choice from Initialize on.
    std::vector<platform::engine::Subscription> _listening;
    platform::engine::Subscription _menuAction;
};

}  // namespace features::minigames::DinoDigger
