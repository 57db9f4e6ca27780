/*
 * Copies a reward template under a parent, hands the copy its reward and remembers it for later
 * removal. SpawnRewards goes through SpawnReward for one reward after another, and DestroyRewards
 * works from the list that SpawnReward fills.
 */
#include "ui/RewardSpawner.h"

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/RewardPrefab.h"

namespace ui {

using platform::engine::Object;

RewardPrefab* RewardSpawner::SpawnReward(const RewardData* reward) {
    if (!instanceParent) {
        instanceParent = &GetObject();
    }
    Object& copy =
        platform::engine::Instantiate(rewardPrefab.builder, rewardPrefab.name, instanceParent);
    auto* item = copy.GetComponent<RewardPrefab>();
    if (!item) {
        foundation::Log::Error(
            "RewardSpawner template '" + rewardPrefab.name + "' has no RewardPrefab on its root",
            foundation::LogChannel::Rewards);
        Object::Destroy(copy);
        return nullptr;
    }
    // A null reward leaves the copy as the template built it, but the copy is still listed and
    // returned.
    item->SetReward(reward);
    if (stretchRewardToParent) {
        platform::ui::EnsureRect(copy).StretchToParent();
    }
    _spawnedRewards.emplace_back(item);
    return item;
}

void RewardSpawner::SpawnRewards(const std::vector<RewardData>& rewards) {
    for (const auto& reward : rewards) {
        SpawnReward(&reward);
    }
}

void RewardSpawner::DestroyRewards() {
    for (const auto& spawned : _spawnedRewards) {
        // Get gives null for a copy destroyed elsewhere, so that entry is skipped.
        if (RewardPrefab* item = spawned.Get()) {
            Object::Destroy(item->GetObject());
        }
    }
    _spawnedRewards.clear();
}

}  // namespace ui
