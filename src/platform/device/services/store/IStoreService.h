#pragma once
// The store billing contract: what the program's purchase manager sees of the app store.
//
//   class PaymentManager : public IStoreListener { ... };
//   StoreConfiguration config;
//   config.products = {{"daily_login_bonus_chips_medium", "daily_login_bonus_chips_medium",
//                       ProductType::Subscription}};
//   store.Initialize(manager, std::move(config));
//   // later: manager.OnInitialized(controller, extensions) or OnInitializeFailed(...)
//   controller.InitiatePurchase("chips_499");
//   // the store shows its payment sheet; then manager.ProcessPurchase(product) -> Pending
//   controller.ConfirmPendingPurchase(product);   // after the backend granted it
//
// The store keeps every payment until it is confirmed (or ProcessPurchase answered Complete),
// across restarts: after each successful initialisation it hands every unconfirmed payment to
// ProcessPurchase again.
//
// Rules: calls come from the main thread; every answer reaches the listener on the main thread,
// never inside the call that caused it. The listener must outlive the store or be replaced
// with SetListener.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/services/store/StoreTypes.h"

namespace platform::device {

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual std::vector<StoreProduct*> AllProducts() = 0;
    // nullptr when the store knows no product of that id.
    virtual StoreProduct* WithStoreSpecificId(std::string_view storeSpecificId) = 0;
    virtual void FetchAdditionalProducts(
        std::vector<ProductDefinition> products, std::function<void()> onSuccess,
        std::function<void(InitializationFailureReason)> onFailure) = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    virtual void ConfirmPendingPurchase(StoreProduct& product) = 0;
};

class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;
    // The Apple store's restore of earlier transactions; restored payments reach
    // ProcessPurchase, then the callback tells whether the restore worked.
    virtual void RestoreTransactions(std::function<void(bool success)> onDone) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IStoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason,
                                    const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(StoreProduct& product, PurchaseFailureReason reason) = 0;
};

struct StoreConfiguration {
    std::vector<ProductDefinition> products;
    // Play Store hooks: the billing service dropped the connection while initialising; a
    // product-detail query failed (with how often it was retried).
    std::function<void()> onServiceDisconnectAtInitialize;
    std::function<void(int retryCount)> onQueryProductDetailsFailed;
    // Microsoft store: payments are simulated by the store's own test billing.
    bool useMockBilling = false;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;
    virtual StoreKind Kind() const = 0;
    virtual void Initialize(IStoreListener& listener, StoreConfiguration configuration) = 0;
    // Hands later answers to another listener (the purchase manager of a reloaded app).
    virtual void SetListener(IStoreListener& listener) = 0;
};

}  // namespace platform::device
