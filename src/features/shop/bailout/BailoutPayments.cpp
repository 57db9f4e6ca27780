#include "features/shop/bailout/BailoutPayments.h"

#include <utility>

#include "core/payment/PaymentManager.h"

namespace features::shop::Bailout {

namespace {

PaymentSuccessHook& Installed() {
    static PaymentSuccessHook hook;
    return hook;
}

}  // namespace

void SetPaymentSuccessHook(PaymentSuccessHook hook) {
    Installed() = std::move(hook);
}

platform::engine::Subscription SubscribePaymentSuccess(PaymentHandler handler) {
    if (const auto& hook = Installed()) {
        return hook(std::move(handler));
    }
    auto* payment = core::payment::PaymentManager::Current();
    return payment ? payment->Success.SubscribeScoped(std::move(handler))
                   : platform::engine::Subscription();
}

}  // namespace features::shop::Bailout
