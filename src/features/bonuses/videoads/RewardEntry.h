#pragma once
// RewardEntry: one listed reward of the reward info popup (namespace
// features::bonuses::VideoAds): the reward's display and its chance.
//
//   entry->SetData(RewardHelper::ToReward(record), record.Chance);
//
// The chance fills the placeholder "amount" of winChance, written in the culture's general
// number format (its decimal separator, no group separators).
//
// Rules: main thread only.

#include <string>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::bonuses::VideoAds {

class RewardEntry : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> reward;
    platform::engine::Ref<ui::LocalizedText> winChance;

    void SetData(const core::data::RewardHelper::Reward& shown, double chance);
    // The chance as the entry writes it.
    static std::string ChanceText(double chance);
};

}  // namespace features::bonuses::VideoAds
