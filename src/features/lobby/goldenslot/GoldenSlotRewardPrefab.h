#pragma once
// GoldenSlotRewardPrefab: the reward extension of a golden-slot reward: the thumbnail of the
// game whose slug is the reward's SubType (namespace features::lobby::GoldenSlot). Its template
// is "rewards/Goldenslot Reward Icon Extension".
//
// Rules: main thread only.

#include "ui/RewardPrefabExtension.h"

namespace features::lobby::GameIcons {
class SimpleGameIcon;
}

namespace features::lobby::GoldenSlot {

class GoldenSlotRewardPrefab : public ui::RewardPrefabExtension {
public:
    // --- Set in the template
    GameIcons::SimpleGameIcon* gameIcon = nullptr;

    void SetReward(const Reward& reward) override;
};

}  // namespace features::lobby::GoldenSlot
