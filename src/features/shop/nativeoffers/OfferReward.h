#pragma once
// The reward items of the offer templates (namespace features::shop::NativeOffers):
// OfferReward, a secondary good of a big offer, writes its amount with a "+" in front;
// OfferItem, a good of a card's help panel, writes the name followed by the full amount unless
// that is "0" or empty.
//
// Rules: main thread only.

#include "ui/RewardItem.h"
#include "ui/RewardPrefab.h"

namespace foundation {
class SkinableText;
}

namespace features::shop::NativeOffers {

class OfferReward : public ui::RewardItem {
public:
    // --- Set in the template
    float animDelay = 0;

    void SetText(const RewardData& reward) override;
};

class OfferItem : public ui::RewardPrefab {
public:
    // --- Set in the template
    foundation::SkinableText* nameTxt = nullptr;

    void SetText(const RewardData& reward) override;
};

}  // namespace features::shop::NativeOffers
