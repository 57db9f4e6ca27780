#pragma once
// TreasureQuest::GameScene: the dice board's game scene (namespace
// features::minigames::TreasureQuest), reacting to every change of the held state by its
// marker:
//
//   DiceRoll            panels close, the throw plays, the figure walks the path; then the
//                       reward popup (dice rewards, then the field reward) or the board again
//   Collect dice/field  the board comes back
//   CollectFinalReward  "/run" once, the treasure closes; the board comes back when the next
//                       stage popup is tapped
//   others              the figure snaps, the count is redrawn
//
// From a tap on roll until the board opens again no second throw can start. LastRollDice is the
// copy of the last throw's dice that the throw animation shows; it outlives the scene.
//
// Rules: main thread only. One scene at a time (Instance()).

#include <optional>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/minigames/treasurequest/TreasureQuestData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Jukebox;
}

namespace features::minigames::TreasureQuest {

class AnimationsController;
class Event;
class GameBoard;
class GameMap;

struct RewardsInfo {
    std::optional<std::vector<std::optional<core::data::SerializedReward>>> rewards;
    RewardType type = RewardType::None;
};

class GameScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<AnimationsController> shakeAndThrowAnimation;
    platform::engine::Ref<GameBoard> gameBoard;
    platform::engine::Ref<GameMap> gameMap;
    platform::engine::Ref<ui::Jukebox> jukebox;

    static GameScene* Instance() { return _instance.Get(); }
    static ui::Jukebox* JBox();
    static const std::optional<RollDiceData>& LastRollDice() { return _lastRollDice; }
    static void SetLastRollDice(std::optional<RollDiceData> dice) {
        _lastRollDice = std::move(dice);
    }

    static RewardsInfo GetRewardsInfo(const DataResponse& data);

    void UpdateScene(Event& event);
    void HideGameBoard();
    void ShowGameBoard();
    void MovePlayerToTarget();
    void OnPlayerReachedPosition();
    void NextStage();
    void FixRunningStatus();
    void ToggleMusicBackground(bool on);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    inline static platform::engine::Ref<GameScene> _instance;
    inline static std::optional<RollDiceData> _lastRollDice;

    platform::engine::Subscription _notRunning;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _nextStage;
};

}  // namespace features::minigames::TreasureQuest
