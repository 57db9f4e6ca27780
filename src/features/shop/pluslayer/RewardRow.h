#pragma once
// RewardRow: one reward of a Plus-layer item's details (namespace features::shop::PlusLayer).
// Free spins read "rewards.booster_spins" with the amount; a match-three reward shows its
// amount as a plain number.
//
// Rules: main thread only.

#include "core/base/SerializedReward.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class RewardItem;
}

namespace features::shop::PlusLayer {

class RewardRow : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> rewardItem;

    void Initialize(const core::data::SerializedReward& reward);
};

}  // namespace features::shop::PlusLayer
