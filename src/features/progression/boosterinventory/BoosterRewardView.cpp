/*
 * Shows a booster through the base class's reward display and adds its spin count.
 */
#include "features/progression/boosterinventory/BoosterRewardView.h"

#include <string>
#include <utility>

#include "core/data/RewardHelper.h"
#include "ui/LocalizedText.h"

namespace features::progression::BoosterInventoryV2 {

void BoosterRewardView::Initialize(BoosterPtr booster) {
    _data = std::move(booster);
    // _data is stored first because SetText reads the count from it, not from the reward it
    // receives. A null booster leaves the picture unchanged.
    if (_data) {
        SetReward(_data->ToReward());
    }
}

void BoosterRewardView::SetText(const RewardData&) {
    if (!_data || !spinsTxt) {
        return;
    }
    spinsTxt->AddReplacement("amount", _data->SpinCount ? std::to_string(*_data->SpinCount) : "0");
}

}  // namespace features::progression::BoosterInventoryV2
