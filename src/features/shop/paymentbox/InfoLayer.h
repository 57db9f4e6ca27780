#pragma once
// PaymentBox::InfoLayer: the controller of the payment box's two info scenes,
// "paymentbox/scenes/InfoLayer" and "paymentbox/scenes/ShopInfoLayer" (namespace
// features::shop::PaymentBox); their content has no behaviour of its own.

#include "core/scenes/SceneController.h"

namespace features::shop::PaymentBox {

class InfoLayer : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::shop::PaymentBox
