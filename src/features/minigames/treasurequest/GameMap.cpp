/*
 * Links the board's walk, the treasure's state and the sound setting for the map panel. Initialize
 * sets up the fields, subscribes, and shows the chest open or idle by the event's status. A walk
 * goes from InterpolatePlayerPosition through FieldsController and comes back to
 * JumpSequenceCompleted, which runs the stored callback. The subscriptions are members, so
 * ClearPanel ends them by emptying them, and it restores the mute state read in Initialize.
 */
#include "features/minigames/treasurequest/GameMap.h"

#include <string>
#include <utility>

#include "core/config/AudioManager.h"
#include "features/minigames/treasurequest/AudioController.h"
#include "features/minigames/treasurequest/FieldsController.h"
#include "features/minigames/treasurequest/RewardLayer.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "ui/DefaultButton.h"

namespace features::minigames::TreasureQuest {

void GameMap::Initialize(std::function<void(bool)> volumeAction) {
    ScenePanel::Initialize();
    auto* fields = fieldsController.Get();
    if (fields) {
        fields->Initialize();
    }
    if (auto* toggle = volumeToggle.Get(); toggle && volumeAction) {
        _volume = toggle->OnValueChanged.SubscribeScoped(std::move(volumeAction));
    }
    if (fields) {
        const platform::engine::Ref<GameMap> self(this);
        _jumpsDone = fields->ONJumpSequenceCompleted.SubscribeScoped([self] {
            if (auto* map = self.Get()) {
                map->JumpSequenceCompleted();
            }
        });
    }
    // This call already gives a collectable treasure its open animation and active button, so the
    // idle look is set only when the treasure is not collectable.
    UpdateTreasureStatus();
    if (!_isCollectable) {
        SetMapAsIdle();
    }
    _wasMuted = core::app::AudioManager::Instance().Muted();
}

void GameMap::UpdateView(Event& event) {
    const auto& data = event.Data();
    // After a roll the figure still has its path to walk, so moving it to the held field here
    // would take it to the end too early; socket changes leave it in place too.
    if (!data || data->ModifiedBy == ModifiedBy::DiceRoll ||
        data->ModifiedBy == ModifiedBy::Socket) {
        return;
    }
    if (auto* fields = fieldsController.Get()) {
        fields->UpdatePlayerPosition();
    }
}

void GameMap::ClearPanel() {
    core::app::AudioManager::Instance().SetMuted(_wasMuted);
    _volume = {};
    _jumpsDone = {};
    _treasureClick = {};
    _waitForRewards = {};
}

void GameMap::InterpolatePlayerPosition(std::function<void()> action) {
    // Stored before the start, since an empty path completes inside StartJumpSequence and would
    // otherwise miss this callback.
    _callback = std::move(action);
    if (auto* fields = fieldsController.Get()) {
        fields->StartJumpSequence();
    }
}

void GameMap::JumpSequenceCompleted() {
    if (_callback) {
        _callback();
    }
}

int GameMap::HeldStage() const {
    const auto* event = Event::Instance();
    return event && event->Data() ? event->Data()->Stage() : 0;
}

void GameMap::UpdateTreasureStatus() {
    const auto* event = Event::Instance();
    _isCollectable = event && event->Data() && event->Data()->Status() == GameStatus::Collectable;
    if (_isCollectable) {
        SetMapAsOpen();
        AudioController::Play(SfxNames::treasureOpen);
    }
}

void GameMap::SetMapAsIdle() {
    if (auto* map = mapBackground.Get()) {
        // Stage 2 plays "idle_chest2" in a loop; without held data the stage counts as 0.
        map->SetAnimation(0, "idle_chest" + std::to_string(HeldStage()), true);
    }
    if (auto* button = openTreasureBtn.Get()) {
        button->SetInteractable(false);
    }
    _treasureClick = {};
}

void GameMap::SetMapAsOpen() {
    if (auto* map = mapBackground.Get()) {
        map->SetAnimation(0, "open_chest" + std::to_string(HeldStage()), true);
    }
    const platform::engine::Ref<GameMap> self(this);
    if (auto* button = openTreasureBtn.Get()) {
        button->SetInteractable(true);
        _treasureClick = button->Clicked.SubscribeScoped([self] {
            if (auto* map = self.Get()) {
                map->OpenTreasure();
            }
        });
    }
    // While a reward popup is open the final reward waits for it to close; otherwise it opens
    // straight away. The button remains as a second way in.
    if (RewardLayer::IsOpen) {
        _waitForRewards = RewardLayer::OnSceneClosed.SubscribeScoped([self] {
            if (auto* map = self.Get()) {
                map->OpenTreasure();
            }
        });
    } else {
        OpenTreasure();
    }
}

void GameMap::OpenTreasure() {
    // Dropped first, so the closing of later reward popups does not open the final reward again.
    _waitForRewards = {};
    if (auto* event = Event::Instance()) {
        event->OpenFinalRewardLayer();
    }
}

// The idle animation takes its number from the stage held at this moment, so the next chest shows
// only if the new stage's data is already held.
void GameMap::NextStage() {
    AudioController::Play(SfxNames::treasureOpenNewRound);
    _isCollectable = false;
    SetMapAsIdle();
}

void GameMap::UpdateVolume(bool on) {
    core::app::AudioManager::Instance().SetMuted(!on);
}

void GameMap::OnTapHelp() {
    if (auto* event = Event::Instance()) {
        event->OpenInfoLayer();
    }
}

}  // namespace features::minigames::TreasureQuest
