#pragma once
// VovedaroWheel::RewardItem: the reward object of the wheel's prize lists (namespace
// features::collection::VovedaroWheel), a RewardPrefab whose icon shows the wheel's own prize
// picture (Feature::GetWheelRewardAddress) and whose labels show the amount as a short chip
// text and the reward's name.
//
// Rules: main thread only.

#include "ui/RewardPrefab.h"

namespace foundation {
class SkinableText;
}

namespace features::collection::VovedaroWheel {

class RewardItem : public ui::RewardPrefab {
public:
    // --- Set in the template
    foundation::SkinableText* amount = nullptr;
    foundation::SkinableText* itemName = nullptr;

    void SetImage(const RewardData& reward) override;
    void SetText(const RewardData& reward) override;
};

}  // namespace features::collection::VovedaroWheel
