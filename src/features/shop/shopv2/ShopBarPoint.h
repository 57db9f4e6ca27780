#pragma once
// ShopBarPoint: one threshold marker of the shop's payment bar: the price to reach and the
// reward's icon (namespace features::shop::ShopV2). Done once the threshold's progress is above
// 99.
//
// Rules: main thread only.

#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::shop::ShopV2 {

class ShopBarPoint : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> rewardIcon;
    platform::engine::Ref<foundation::SkinableText> targetPrice;

    bool IsDone() const { return _isDone; }
    // The marker's anchored x, where the filler's segments end.
    double AnchoredX();

    void Set(const core::network::PaymentBarStatus& status,
             const core::network::PaymentBarStatus::StatusThreshold& threshold);

private:
    bool _isDone = false;
};

}  // namespace features::shop::ShopV2
