/*
 * Shows one threshold of the payment bar as open or reached, along with its reward.
 */
#include "features/shop/shopv2/BarPoint.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "features/shop/shopv2/PaymentBarFormat.h"
#include "features/shop/shopv2/SkinAddress.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::shop::ShopV2 {

// Bar reads this as the point's marker when it works out where the filler ends, so moving a point
// in the scene also moves the filler.
double BarPoint::AnchoredX() {
    return platform::ui::EnsureRect(GetObject()).AnchoredPosition().x;
}

void BarPoint::Set(const core::network::PaymentBarStatus& status,
                   const core::network::PaymentBarStatus::StatusThreshold& threshold) {
    // Exactly 100 counts as reached: at 99 the price shows and the check mark is hidden, at 100
    // they swap. Both are switched on each call, so a point can be set again with another status.
    const bool reached = threshold.Progress == 100;
    if (auto* price = targetPrice.Get()) {
        price->GetObject().SetActive(!reached);
        price->SetText(PaymentBarFormat::PriceText(
            status.PriceFormat, std::to_string(threshold.Amount), threshold.CurrencySymbol));
    }
    if (auto* check = checkMarkIcon.Get()) {
        check->SetActive(reached);
    }
    const auto reward = core::data::RewardHelper::ToReward(threshold.Reward);
    SetIfInSkin(rewardIcon, reward.ImageAddress());
    if (auto* label = rewardLabel.Get()) {
        label->SetText(reward.AmountTextShort());
    }
}

}  // namespace features::shop::ShopV2
