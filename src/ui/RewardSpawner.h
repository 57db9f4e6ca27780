#pragma once
// RewardSpawner: fills a container with one reward object per reward (namespace ui).
//
//   auto& spawner = list.AddComponent<RewardSpawner>();    // the template sets the fields
//   spawner.rewardPrefab = {"RewardItem", &BuildRewardItem};
//   spawner.SpawnRewards(offer.Rewards);                    // one copy each, in order
//   spawner.DestroyRewards();
//
// Copies go under instanceParent, or under the spawner itself (which is then kept as the
// parent); each copy shows its reward as RewardPrefab::SetReward does and, with
// stretchRewardToParent, fills its parent. The spawner lists what it made until
// DestroyRewards; copies destroyed by others stay listed (as dead references).
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}

namespace ui {

class RewardPrefab;

class RewardSpawner : public platform::engine::Component {
public:
    using RewardData = core::data::RewardHelper::Reward;
    struct Template {
        std::string name;
        platform::engine::TemplateBuilder builder;
    };

    // --- Set in the template
    Template rewardPrefab;  // its root carries a RewardPrefab
    platform::engine::Object* instanceParent = nullptr;
    bool stretchRewardToParent = false;

    // A new copy showing the reward (none: the copy shows nothing); null when the template's
    // root has no RewardPrefab (the copy is destroyed).
    RewardPrefab* SpawnReward(const RewardData* reward);
    void SpawnRewards(const std::vector<RewardData>& rewards);
    void DestroyRewards();
    const std::vector<platform::engine::Ref<RewardPrefab>>& SpawnedRewards() const {
        return _spawnedRewards;
    }

private:
    std::vector<platform::engine::Ref<RewardPrefab>> _spawnedRewards;
};

}  // namespace ui
