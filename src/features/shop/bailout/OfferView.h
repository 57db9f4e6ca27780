#pragma once
// OfferView: the paid side of the double bail-out layout (namespace features::shop::Bailout).
// It shows the first price point of the offer: its secondary goods (scaled by their number),
// its chips, and a buy button bound to its store tier, the offer's UniqueOfferSetId as item
// slug and the price point's cart id, which loads its price. Without an offer or price point
// it changes nothing.
//
// Rules: main thread only.

#include <optional>

#include "features/shop/bailout/BailoutData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace ui {
class BuyButton;
class LocalizedText;
class RewardSpawner;
}  // namespace ui

namespace features::shop::Bailout {

class OfferView : public platform::engine::Component {
public:
    // --- Set in the scene
    ui::RewardSpawner* rewardSpawner = nullptr;
    ui::LocalizedText* chipsAmountTxt = nullptr;
    ui::BuyButton* buyBtn = nullptr;

    void Initialize(const std::optional<OfferData>& offer);
    // 1 below 4 goods, 0.9 for 4, 0.75 above (z stays 1).
    static platform::engine::Vector3 GetRewardScale(int rewardsAmount);
};

}  // namespace features::shop::Bailout
