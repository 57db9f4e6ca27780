#pragma once
// ConfigurableRewardItem: a reward view of the loyalty popups (namespace
// features::progression::Loyalty): the amount (short or full) and the reward's name, and for
// chips optionally the safe picture "rewards/vip_reward_chips" in place of the chips icon.
//
// Rules: main thread only.

#include "ui/RewardPrefab.h"

namespace foundation {
class SkinableText;
}

namespace features::progression::Loyalty {

class ConfigurableRewardItem : public ui::RewardPrefab {
public:
    static constexpr const char* SafeImageAddress = "rewards/vip_reward_chips";

    // --- Set in the template
    bool shortAmount = false;
    bool replaceChipsIconWithSafe = false;
    foundation::SkinableText* amount = nullptr;
    foundation::SkinableText* itemName = nullptr;

    void SetImage(const RewardData& reward) override;
    void SetText(const RewardData& reward) override;
};

}  // namespace features::progression::Loyalty
