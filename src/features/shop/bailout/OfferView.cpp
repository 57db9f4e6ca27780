/*
 * Fills the paid side from the offer's first price point in one pass: goods, chips amount, buy
 * button. Each of the three is skipped when its reference is not set, so a layout can leave parts
 * out.
 */
#include "features/shop/bailout/OfferView.h"

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardPrefab.h"
#include "ui/RewardSpawner.h"

namespace features::shop::Bailout {

platform::engine::Vector3 OfferView::GetRewardScale(int rewardsAmount) {
    const double scale = rewardsAmount < 4 ? 1 : rewardsAmount == 4 ? 0.9 : 0.75;
    return {scale, scale, 1};
}

void OfferView::Initialize(const std::optional<OfferData>& offer) {
    // The empty check also keeps front() below from running on an empty list.
    if (!offer || offer->PricePoints.empty()) {
        return;
    }
    const Network::PricePoint& pricePoint = offer->PricePoints.front();
    // Taken from the number of goods in the data, so one that does not spawn still counts: five
    // goods of which four appear stay at 0.75.
    const auto scale = GetRewardScale(static_cast<int>(pricePoint.Secondaries.size()));
    if (rewardSpawner) {
        for (const auto& good : pricePoint.Secondaries) {
            const auto reward = core::data::RewardHelper::ToReward(good);
            if (auto* spawned = rewardSpawner->SpawnReward(&reward)) {
                spawned->GetObject().GetTransform().SetLocalScale(scale);
            }
        }
    }
    if (chipsAmountTxt) {
        chipsAmountTxt->SetReplacements(
            "amount", core::l10n::CoreExtensionMethods::ToChipString(pricePoint.Primary.Amount), "",
            "");
    }
    if (buyBtn) {
        buyBtn->SetBaseDataAndRetrievePrice(pricePoint.PriceMobile, offer->UniqueOfferSetId,
                                            pricePoint.ShoppingCartId);
    }
}

}  // namespace features::shop::Bailout
