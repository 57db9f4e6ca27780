#pragma once
// BoosterRewardView: one free booster as a reward: the booster's reward picture and its spins
// ("amount" of spinsTxt, "0" without a count).
//
// Rules: main thread only.

#include "features/progression/boosterinventory/BoosterData.h"
#include "ui/RewardPrefab.h"

namespace ui {
class LocalizedText;
}

namespace features::progression::BoosterInventoryV2 {

class BoosterRewardView : public ui::RewardPrefab {
public:
    // --- Set in the content
    ui::LocalizedText* spinsTxt = nullptr;

    void Initialize(BoosterPtr booster);
    void SetText(const RewardData& reward) override;

private:
    BoosterPtr _data;
};

}  // namespace features::progression::BoosterInventoryV2
