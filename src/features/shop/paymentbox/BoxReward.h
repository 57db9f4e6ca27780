#pragma once
// BoxReward: one of the opening scene's reward displays (namespace
// features::shop::PaymentBox): a reward item whose name label shows the reward's name and whose
// amount label its amount text, flown in by the CurvedAnimator on its object.
//
// Rules: main thread only.

#include "ui/RewardItem.h"

namespace features::shop::PaymentBox {

class BoxReward : public ui::RewardItem {
public:
    // Shows the reward and starts the curve; none only writes "reward is null".
    void Initialize(const RewardData* reward);
    void SetText(const RewardData& reward) override;
};

}  // namespace features::shop::PaymentBox
