#pragma once
// PaymentManager: real-money purchases through the platform's store (App::Payment). For now it
// carries what the start-up and the purchase calls read of it: whether the store connection
// is up, the event of it coming up, and whether the Windows store runs its mock billing.
//
//   auto& payment = *app.Payment();
//   if (!PaymentManager::IsInitialized()) {
//       payment.Initialized.SubscribeOnce([] { ... });
//   }
//
// IsInitialized and WindowsMockBillingEnabled are process-wide: a reload makes a new manager
// but the store connection and its billing mode outlive it. Both are false at process start.
//
// Rules: main thread only.

#include "platform/engine/Event.h"

namespace core::payment {

class PaymentManager {
public:
    PaymentManager() = default;
    PaymentManager(const PaymentManager&) = delete;
    PaymentManager& operator=(const PaymentManager&) = delete;

    // Whether the store connection has been initialised.
    static bool IsInitialized() { return _isInitialized; }
    // Whether the Windows store's purchases go to its mock billing system ("sandbox" of
    // "purchase/windows/close").
    static bool WindowsMockBillingEnabled() { return _windowsMockBillingEnabled; }

    // Raised once the store has been initialised.
    platform::engine::Event<> Initialized;

protected:
    // The store connection came up: IsInitialized becomes true, then Initialized is raised.
    void OnStoreInitialized();
    // The Windows store was switched to (or away from) its mock billing.
    static void SetWindowsMockBillingEnabled(bool enabled) { _windowsMockBillingEnabled = enabled; }

private:
    static inline bool _isInitialized = false;
    static inline bool _windowsMockBillingEnabled = false;
};

}  // namespace core::payment
