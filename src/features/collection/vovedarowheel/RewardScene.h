#pragma once
// VovedaroWheel::RewardScene: the popup "vovedarowheel/scenes/rewardscene" that shows the won
// prize (namespace features::collection::VovedaroWheel). Collect sends
// "vovedaro-wheel/collect", reopens the inventory whatever the answer and closes the popup;
// after a failed collect the prize is still open, so the inventory shows this popup again.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Jukebox;
class RewardSpawner;
}  // namespace ui

namespace features::collection::VovedaroWheel {

class RewardScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    // Makes the one reward object of the won prize (an empty one without a prize).
    platform::engine::Ref<ui::RewardSpawner> rewardSpawner;
    // Tracks "Win" and "CoinsRain", played when the sound is on.
    platform::engine::Ref<ui::Jukebox> jukebox;

    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Collect();

private:
    platform::engine::Task<void> CollectAsync();
    bool _collecting = false;
};

}  // namespace features::collection::VovedaroWheel
