#pragma once
// CollectPlusScene: the popup "CollectPlusScene" (namespace
// features::calendars::DailyBonusCalendar), parameter "reward" (the door's Plus reward, already
// granted by its request). A raffle reward shows as "<amount>x <name>" on the ticket; any other
// shows in the spawner, a bundle as its parts. The collect button only closes.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
class RewardSpawner;
}  // namespace ui

namespace features::calendars::DailyBonusCalendar {

class CollectPlusScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Object* ticketReward = nullptr;
    ui::LocalizedText* ticketRewardLabel = nullptr;
    ui::RewardSpawner* rewardSpawner = nullptr;

    void OnTapCollectButton();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::calendars::DailyBonusCalendar
