#pragma once
// BailoutReward: one good of a bail-out's paid offer (namespace features::shop::Bailout): "+"
// and the amount as a plain number, and the good's name.
//
// Rules: main thread only.

#include "ui/RewardPrefab.h"

namespace foundation {
class SkinableText;
}

namespace features::shop::Bailout {

class BailoutReward : public ui::RewardPrefab {
public:
    // --- Set in the template
    foundation::SkinableText* amountTxt = nullptr;
    foundation::SkinableText* nameTxt = nullptr;

    void SetText(const RewardData& reward) override;
};

}  // namespace features::shop::Bailout
