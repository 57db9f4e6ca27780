/*
 * Chooses the source of payment successes at the moment of subscribing, so a hook set later does
 * not move subscriptions that already exist.
 */
#include "features/shop/bailout/BailoutPayments.h"

#include <utility>

#include "core/payment/PaymentManager.h"

namespace features::shop::Bailout {

namespace {

PaymentSuccessHook& BailoutPaymentsInstalled() {
    static PaymentSuccessHook hook;
    return hook;
}

}  // namespace

void SetPaymentSuccessHook(PaymentSuccessHook hook) {
    BailoutPaymentsInstalled() = std::move(hook);
}

platform::engine::Subscription SubscribePaymentSuccess(PaymentHandler handler) {
    if (const auto& hook = BailoutPaymentsInstalled()) {
        return hook(std::move(handler));
    }
    // Without a manager the result is an empty subscription, so a later tap on buy tries again.
    auto* payment = core::payment::PaymentManager::Current();
    return payment ? payment->Success.SubscribeScoped(std::move(handler))
                   : platform::engine::Subscription();
}

}  // namespace features::shop::Bailout
