/*
 * Runs a round of the board as a chain of callbacks. The event's Updated reaches UpdateScene,
 * which chooses by ModifiedBy; a throw goes on through the throw animation, MovePlayerToTarget and
 * OnPlayerReachedPosition, which opens the reward popup or the panels. The map's IsCollectable
 * flag overrides this: while it is set, ShowGameBoard opens nothing. The callbacks hold a Ref and
 * test it, since the scene may be gone before they run.
 */
#include "features/minigames/treasurequest/GameScene.h"

#include <algorithm>
#include <utility>

#include "features/minigames/treasurequest/AnimationsController.h"
#include "features/minigames/treasurequest/AudioController.h"
#include "features/minigames/treasurequest/GameBoard.h"
#include "features/minigames/treasurequest/GameMap.h"
#include "features/minigames/treasurequest/NextStageLayer.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "ui/Jukebox.h"

namespace features::minigames::TreasureQuest {

ui::Jukebox* GameScene::JBox() {
    auto* scene = _instance.Get();
    return scene ? scene->jukebox.Get() : nullptr;
}

void GameScene::Initialize(const core::scenes::SceneParameter&) {
    _instance = this;
    if (auto* animation = shakeAndThrowAnimation.Get()) {
        animation->Initialize();
    }
    const platform::engine::Ref<GameScene> self(this);
    if (auto* map = gameMap.Get()) {
        map->Initialize([self](bool on) {
            if (auto* scene = self.Get()) {
                scene->ToggleMusicBackground(on);
            }
        });
    }
    if (auto* board = gameBoard.Get()) {
        board->Initialize();
        _notRunning = board->gameNotRunning.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->FixRunningStatus();
            }
        });
    }
    auto* event = Event::Instance();
    if (event) {
        _updated = event->Updated.SubscribeScoped([self](Event& updated) {
            if (auto* scene = self.Get()) {
                scene->UpdateScene(updated);
            }
        });
    }
    _nextStage = NextStageLayer::OnTapNextEvent.SubscribeScoped([self] {
        if (auto* scene = self.Get()) {
            scene->NextStage();
        }
    });
    // Updated only reports later changes, so the state already held is drawn once by hand.
    // IsCollectable is read after this update.
    if (event) {
        UpdateScene(*event);
    }
    const auto* map = gameMap.Get();
    if (map && map->IsCollectable()) {
        HideGameBoard();
    } else {
        ShowGameBoard();
    }
    ToggleMusicBackground(true);
}

void GameScene::OnDestroy() {
    SceneController::OnDestroy();
    // A newer scene may have registered itself before this one is destroyed; clearing without the
    // test would drop its entry.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
    // The subscriptions go first, so no update can reach a panel that has already been cleared.
    _notRunning = {};
    _updated = {};
    _nextStage = {};
    if (auto* map = gameMap.Get()) {
        map->ClearPanel();
    }
    if (auto* board = gameBoard.Get()) {
        board->ClearPanel();
    }
    AudioController::StopMusicBackground();
}

void GameScene::ToggleMusicBackground(bool on) {
    if (on) {
        AudioController::PlayMusicBackground();
    } else {
        AudioController::StopMusicBackground();
    }
}

void GameScene::UpdateScene(Event& event) {
    if (!event.Data()) {
        return;
    }
    switch (event.Data()->ModifiedBy) {
        case ModifiedBy::DiceRoll: {
            HideGameBoard();
            // An answer without dice keeps the copy of the previous throw. The copy is made before
            // Play, because the throw animation shows it.
            if (event.Data()->RolledDices) {
                _lastRollDice = event.Data()->RolledDices;
            }
            const platform::engine::Ref<GameScene> self(this);
            const auto move = [self] {
                if (auto* scene = self.Get()) {
                    scene->MovePlayerToTarget();
                }
            };
            // Without an animation the walk starts at once: the round must still get to
            // OnPlayerReachedPosition, which brings the panels back after HideGameBoard.
            if (auto* animation = shakeAndThrowAnimation.Get()) {
                animation->Play(move);
            } else {
                move();
            }
            break;
        }
        case ModifiedBy::CollectDiceRewards:
        case ModifiedBy::CollectFieldReward:
            ShowGameBoard();
            break;
        case ModifiedBy::CollectFinalReward:
            // The treasure is still marked collectable here, so ShowGameBoard returns early. With
            // the map's NextStage called first, the panels could open before the next stage popup
            // is tapped.
            ShowGameBoard();
            event.SendRunPendingGameRequest();
            if (auto* map = gameMap.Get()) {
                map->NextStage();
            }
            break;
        case ModifiedBy::GetInfo:
        case ModifiedBy::RunPending:
        case ModifiedBy::DiceBuy:
        case ModifiedBy::Socket:
            break;
    }
    if (auto* map = gameMap.Get()) {
        map->UpdateView(event);
    }
    if (auto* board = gameBoard.Get()) {
        board->UpdateView(event);
    }
}

void GameScene::HideGameBoard() {
    if (auto* map = gameMap.Get()) {
        map->Close({});
    }
    if (auto* board = gameBoard.Get()) {
        board->Close({});
    }
}

void GameScene::ShowGameBoard() {
    auto* map = gameMap.Get();
    // Callers need not test for a waiting treasure themselves. With no map at all the throw board
    // still opens.
    if (map && map->IsCollectable()) {
        return;
    }
    if (map) {
        map->Open({});
    }
    if (auto* board = gameBoard.Get()) {
        board->Open({});
    }
}

void GameScene::MovePlayerToTarget() {
    auto* map = gameMap.Get();
    if (!map) {
        OnPlayerReachedPosition();
        return;
    }
    const platform::engine::Ref<GameScene> self(this);
    map->InterpolatePlayerPosition([self] {
        if (auto* scene = self.Get()) {
            scene->OnPlayerReachedPosition();
        }
    });
}

// Joins the rewards of a throw into one list, dice first. Dice {none, A} with field reward B give
// {none, A, B} and Both; dice {none, none} with B give {B} and FieldReward; without B they leave
// rewards unset and the type None.
RewardsInfo GameScene::GetRewardsInfo(const DataResponse& data) {
    RewardsInfo info;
    const bool anyDice = std::any_of(data.DiceRewards.begin(), data.DiceRewards.end(),
                                     [](const auto& reward) { return reward.has_value(); });
    if (anyDice) {
        info.rewards = data.DiceRewards;
        info.type = RewardType::DiceReward;
    }
    if (data.FieldReward) {
        if (!info.rewards) {
            info.rewards.emplace();
        }
        info.rewards->push_back(data.FieldReward);
        info.type =
            info.type == RewardType::DiceReward ? RewardType::Both : RewardType::FieldReward;
    }
    return info;
}

void GameScene::OnPlayerReachedPosition() {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    auto info = GetRewardsInfo(*event->Data());
    if (info.rewards && !info.rewards->empty()) {
        // Null entries are the server's "no reward" for a die: nothing to show or collect.
        std::vector<core::data::SerializedReward> shown;
        // info is a local copy, so moving out of it leaves the event's data intact. GetRewardsInfo
        // sets a list only when at least one entry is filled, so shown never ends up empty.
        for (auto& reward : *info.rewards) {
            if (reward) {
                shown.push_back(std::move(*reward));
            }
        }
        event->OpenRewardLayer(info.type, std::move(shown));
    } else {
        ShowGameBoard();
    }
    // Checked last because ShowGameBoard above may have opened the panels; a treasure that has
    // just become collectable closes them again.
    if (auto* map = gameMap.Get()) {
        map->UpdateTreasureStatus();
        if (map->IsCollectable()) {
            HideGameBoard();
        }
    }
}

void GameScene::NextStage() {
    ShowGameBoard();
}

// Runs when the board raises gameNotRunning and repeats the treasure check done at the end of a
// walk.
void GameScene::FixRunningStatus() {
    if (auto* map = gameMap.Get()) {
        map->UpdateTreasureStatus();
        if (map->IsCollectable()) {
            HideGameBoard();
        }
    }
}

}  // namespace features::minigames::TreasureQuest
