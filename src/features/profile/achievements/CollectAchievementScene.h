#pragma once
// CollectAchievementScene: the collect popup "achievements/Scenes/CollectAchievementScene"
// (namespace features::profile::Achievements): every open reward of the achievement
// ("achievementData"), presented by the reward spawner; confirming asks the backend to collect
// them and closes the popup at once, without waiting for the answer.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Scrollbar;
}
namespace ui {
class RewardSpawner;
}

namespace features::profile::Achievements {

class AchievementIcon;

class CollectAchievementScene : public core::scenes::SceneController {
public:
    static constexpr double EffectDelay = 0.1;

    // --- Set in the scene
    platform::engine::Ref<ui::RewardSpawner> rewardSpawner;
    platform::engine::Ref<AchievementIcon> achievementIcon;
    platform::engine::Ref<platform::ui::Scrollbar> scrollbar;

    const AchievementPtr& AchievementData() const { return _achievementData; }
    // The confirm control.
    void OnCollect();
    void CollectAchievement();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    AchievementPtr _achievementData;
};

}  // namespace features::profile::Achievements
