#pragma once
// BarPoint: one threshold of the purchase-result popup's payment bar (namespace
// features::shop::ShopV2): its price until it is reached, then a check mark, and its reward's
// icon and short amount.
//
// Rules: main thread only.

#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::shop::ShopV2 {

class BarPoint : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> rewardIcon;
    platform::engine::Ref<foundation::SkinableText> rewardLabel;
    platform::engine::Ref<platform::engine::Object> checkMarkIcon;
    platform::engine::Ref<foundation::SkinableText> targetPrice;

    double AnchoredX();
    void Set(const core::network::PaymentBarStatus& status,
             const core::network::PaymentBarStatus::StatusThreshold& threshold);
};

}  // namespace features::shop::ShopV2
