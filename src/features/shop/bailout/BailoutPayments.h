#pragma once
// The purchase successes the double bail-out layout listens to (namespace
// features::shop::Bailout): PaymentManager::Success of the current payment manager, or the
// test's hook (SetPaymentSuccessHook; empty: the manager's, none without one).
//
// Rules: main thread only.

#include <functional>

#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Event.h"

namespace features::shop::Bailout {

using PaymentHandler = std::function<void(platform::device::StoreProduct&)>;
using PaymentSuccessHook = std::function<platform::engine::Subscription(PaymentHandler)>;

void SetPaymentSuccessHook(PaymentSuccessHook hook);
[[nodiscard]] platform::engine::Subscription SubscribePaymentSuccess(PaymentHandler handler);

}  // namespace features::shop::Bailout
