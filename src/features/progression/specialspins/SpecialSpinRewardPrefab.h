#pragma once
// SpecialSpinRewardPrefab: the reward view of free and special spins (namespace
// features::progression::SpecialSpins), the template "rewards/Freespins Reward Icon
// Extension": the game's thumbnail (the reward's SubType is its slug), the kind's picture
// ("rewards/special-spins" for special spins, else "rewards/freespins") and "x<amount>".
//
// Rules: main thread only.

#include "ui/RewardPrefabExtension.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace features::lobby::GameIcons {
class SimpleGameIcon;
}

namespace features::progression::SpecialSpins {

class SpecialSpinRewardPrefab : public ui::RewardPrefabExtension {
public:
    // --- Set in the template
    lobby::GameIcons::SimpleGameIcon* gameIcon = nullptr;
    foundation::SkinableImage* rewardIcon = nullptr;
    foundation::SkinableText* amountLabel = nullptr;

    void SetReward(const Reward& reward) override;
};

}  // namespace features::progression::SpecialSpins
