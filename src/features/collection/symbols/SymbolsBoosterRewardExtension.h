#pragma once
// SymbolsBoosterRewardExtension: the reward view's part for a booster-pack reward (namespace
// features::collection::Symbols): the headline of the pack's book (the reward's sub type).
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "ui/RewardPrefabExtension.h"

namespace ui {
class RemoteImage;
}

namespace features::collection::Symbols {

class SymbolsBoosterRewardExtension : public ui::RewardPrefabExtension {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RemoteImage> headline;

    void SetReward(const Reward& reward) override;
};

}  // namespace features::collection::Symbols
