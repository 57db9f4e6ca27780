#pragma once
// TreasureQuest::RewardLayer: the reward popup after a throw that won something (namespace
// features::minigames::TreasureQuest). Parameters "rewards" (SerializedReward list) and "type"
// (RewardType); without both it closes at once.
//
//   OnTapCollect   by type: Both "/dice/rewards/collect" then "/field/reward/collect", DiceReward
//                  the first, FieldReward the second, None neither; IsOpen false;
//                  OnSceneClosed; close.
//
// IsOpen is true from the moment the event asks for the popup until it is collected or
// destroyed; the map waits on OnSceneClosed before it opens the treasure.
//
// Rules: main thread only.

#include <vector>

#include "core/data/RewardHelper.h"
#include "core/scenes/SceneController.h"
#include "features/minigames/treasurequest/TreasureQuestData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Jukebox;
class RewardSpawner;
}  // namespace ui

namespace features::minigames::TreasureQuest {

class RewardLayer : public core::scenes::SceneController {
public:
    inline static bool IsOpen = false;
    inline static platform::engine::Event<> OnSceneClosed;

    // --- Set in the scene
    platform::engine::Ref<ui::Jukebox> jukebox;

    void OnTapCollect();
    RewardType Type() const { return _rewardType; }
    const std::vector<core::data::RewardHelper::Reward>& Rewards() const { return _rewards; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Start() override;
    void OnDestroy() override;

private:
    ui::RewardSpawner* Spawner();

    RewardType _rewardType = RewardType::None;
    std::vector<core::data::RewardHelper::Reward> _rewards;
    platform::engine::Ref<ui::RewardSpawner> _spawner;
    bool _spawnerLooked = false;
    bool _collected = false;
};

}  // namespace features::minigames::TreasureQuest
