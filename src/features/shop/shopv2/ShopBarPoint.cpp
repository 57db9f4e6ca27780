/*
 * Fills one marker of the payment bar: the price text is built from the status's format with the
 * threshold's amount and currency symbol, and the picture comes from the threshold's reward.
 */
#include "features/shop/shopv2/ShopBarPoint.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "features/shop/shopv2/PaymentBarFormat.h"
#include "features/shop/shopv2/SkinAddress.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::shop::ShopV2 {

double ShopBarPoint::AnchoredX() {
    return platform::ui::EnsureRect(GetObject()).AnchoredPosition().x;
}

void ShopBarPoint::Set(const core::network::PaymentBarStatus& status,
                       const core::network::PaymentBarStatus::StatusThreshold& threshold) {
    // The comparison is strict, so a progress of exactly 99 leaves the marker undone and 100 marks
    // it done.
    _isDone = threshold.Progress > 99;
    if (auto* price = targetPrice.Get()) {
        price->GetObject().SetActive(true);
        price->SetText(PaymentBarFormat::PriceText(
            status.PriceFormat, std::to_string(threshold.Amount), threshold.CurrencySymbol));
    }
    // The icon's object is switched on before its picture address is worked out from the reward.
    if (auto* icon = rewardIcon.Get()) {
        icon->GetObject().SetActive(true);
    }
    SetIfInSkin(rewardIcon, core::data::RewardHelper::ToReward(threshold.Reward).ImageAddress());
}

}  // namespace features::shop::ShopV2
