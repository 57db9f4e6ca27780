#pragma once
// PaymentManager: the one door to real-money purchases (App::Payment). It loads store products
// with their prices for the buy buttons, opens a purchase with the backend, lets the store take
// the payment, has the backend close (verify and grant) it, and only then confirms it to the
// store.
//
//   auto& payment = *app.Payment();
//   payment.LoadProduct(499, true, [](StoreProduct& p) { label = p.metadata.localizedPriceString;
//   },
//                       [] { /* no price */ });
//   auto token = payment.Success.Subscribe([](StoreProduct& p) { ReloadMyData(); });
//   payment.Purchase(StoreHelper::GetProductIdentifier(499, true), "chips-499", cartId, true,
//                    false);
//
// The store. Process-wide, like the store itself: its controller, whether it is initialising
// and the Windows mock-billing switch outlive an app reload, so a reloaded app's manager does
// not initialise again (after a failed initialisation it does). One process-wide listener
// hands every store callback to the manager that lives now. ForgetStore drops that state with
// the store service it belongs to (the process platform's end).
//
// A purchase loses nothing. The store keeps each payment until the manager confirms it, and
// the manager confirms only after a close answered without an error, or with one of the
// codes 422, 421, 999, 436, 437, 400 as the first error entry of a backend envelope. A
// connection failure, an HTTP failure, an answer that cannot be read, a receipt that cannot be
// read or a close never sent leave it pending; the store hands it over again after its next
// initialisation, and a manager made by an app reload closes what the store still holds. A
// payment is closed only after start-up's session step (Services::whenSessionReady).
//
// Log lines never carry a receipt, a signature or a product's JSON: they name the product id
// and the transaction id.
//
// Rules: main thread only. Store callbacks, request callbacks and the continuations of the
// asynchronous steps run there.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/services/store/IStoreService.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/engine/WeakFactory.h"

namespace platform::storage {
class SettingsStore;
}
namespace core::network {
struct ClosePurchaseResponse;
struct RequestError;
}  // namespace core::network

namespace core::payment {

class PaymentManager : public platform::device::IStoreListener {
public:
    using StoreProduct = platform::device::StoreProduct;
    using Products = std::vector<StoreProduct*>;
    using ProductsLoadedFn = std::function<void(const Products&)>;
    using ProductLoadedFn = std::function<void(StoreProduct&)>;
    using LoadFailedFn = std::function<void()>;

    static constexpr std::string_view InitializedKey = "payment_initialized";
    static constexpr std::string_view SubscriptionProductId = "daily_login_bonus_chips_medium";
    static constexpr std::int32_t RegisteredOfferPricePoint = 299;
    // Close error codes after which the backend will never grant the payment: confirmed anyway.
    static constexpr std::int32_t ConfirmingCloseCodes[] = {422, 421, 999, 436, 437, 400};

    // What the manager reaches of the app; an empty member reads as its comment says.
    struct Services {
        // The process's store; empty or null: none, the initialisation fails at once.
        std::function<platform::device::IStoreService*()> store;
        // Where "payment_initialized" is kept; empty or null: not kept, read as "never".
        std::function<platform::storage::SettingsStore*()> settings;
        // The device's local time now; empty: the system clock.
        std::function<std::chrono::system_clock::time_point()> now;
        // The main socket's ReconnectSocketAsync(timeout); empty: no wait.
        std::function<platform::engine::Task<void>(int timeoutSeconds)> reconnectSocket;
        // SceneHelper::ShowShopPurchaseResult(response, false); empty: no popup (a warning).
        std::function<void(const network::ClosePurchaseResponse&)> showPurchaseResult;
        // ContentControlManager::ReloadClustersAsync, not awaited; empty: nothing.
        std::function<void()> reloadClusters;
        // Runs the callback once start-up's session step has finished (at once when it has);
        // empty: at once.
        std::function<void(std::function<void()>)> whenSessionReady;

        // "PaymentManager.Services.<member>" of every empty member.
        std::vector<std::string> Unset() const;
    };

    explicit PaymentManager(Services services = {});
    ~PaymentManager() override;
    PaymentManager(const PaymentManager&) = delete;
    PaymentManager& operator=(const PaymentManager&) = delete;

    // --- Process-wide state
    static bool IsInitialized() { return _process.controller != nullptr; }
    static bool IsInitializing() { return _process.initializing; }
    // Whether the Windows store's purchases go to its mock billing ("sandbox" of
    // "purchase/windows/close").
    static bool WindowsMockBillingEnabled() { return _process.windowsMockBilling; }
    // The manager the store's callbacks reach now, or nullptr.
    static PaymentManager* Current() { return _current; }
    // Drops the store connection and the process-wide flags: the store service is gone.
    static void ForgetStore();

    bool InitializeFailed() const { return _initializeFailed; }
    // The services this manager was made with that were left empty (Services::Unset).
    std::vector<std::string> UnsetServices() const { return _services.Unset(); }

    // --- Events
    platform::engine::Event<> Initialized;
    // After every fetch of LoadProducts, successful or not, with all products the store knows.
    platform::engine::Event<const Products&> ProductsLoaded;
    // A purchase was closed by the backend and confirmed to the store.
    platform::engine::Event<StoreProduct&> Success;
    // The store reported a failed or cancelled payment, or the backend's close failed.
    platform::engine::Event<StoreProduct&> Fail;

    // --- Products
    void LoadProducts(std::vector<std::pair<std::int32_t, bool>> pricePoints,
                      ProductsLoadedFn onProductsLoaded, LoadFailedFn onLoadFailed);
    void LoadProduct(std::int32_t pricePoint, bool isOffer, ProductLoadedFn onProductLoaded,
                     LoadFailedFn onProductLoadFailed);
    // Fetches productIdentifier itself (as a subscription when told), so that ids of no price
    // point (subscriptions, the backend's own ids) load their price too.
    void LoadProduct(const std::string& productIdentifier, ProductLoadedFn onProductLoaded,
                     LoadFailedFn onProductLoadFailed, bool isSubscriptionProduct = false);
    // LoadProduct of the current manager, handing on the store's localised price text;
    // onFailed without a manager.
    static void LoadPriceText(std::int32_t pricePoint, bool isOffer,
                              std::function<void(const std::string& priceText)> onLoaded,
                              std::function<void()> onFailed);
    // An available product of that store-specific id, or nullptr.
    StoreProduct* GetProduct(std::string_view identifier) const;

    // --- Purchases
    void Purchase(const std::string& storeProductId, const std::string& shopItemSlug,
                  const std::string& shoppingCartId, bool showSummaryOnSuccess,
                  bool isSubscription);
    void PurchaseOffer(std::int32_t pricePoint, const std::string& shoppingCartId);
    void EnableWindowsMockBilling();

    // --- The store's listener contract (reached through the process-wide listener)
    void OnInitialized(platform::device::IStoreController& controller,
                       platform::device::IStoreExtensions& extensions) override;
    void OnInitializeFailed(platform::device::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::device::PurchaseProcessingResult ProcessPurchase(StoreProduct& product) override;
    void OnPurchaseFailed(StoreProduct& product,
                          platform::device::PurchaseFailureReason reason) override;

protected:
    static void SetWindowsMockBillingEnabled(bool enabled) {
        _process.windowsMockBilling = enabled;
    }

private:
    struct ProcessState {
        platform::device::IStoreService* service = nullptr;
        platform::device::IStoreController* controller = nullptr;
        platform::device::IStoreExtensions* extensions = nullptr;
        bool initializing = false;
        bool windowsMockBilling = false;
    };
    struct LoadingQueueItem {
        std::vector<std::pair<std::int32_t, bool>> PricePoints;
        ProductsLoadedFn ProductsLoadedCallback;
        LoadFailedFn LoadFailedCallback;
    };
    // What a purchase handed to the store asked for, kept until its close succeeds.
    struct PurchaseOptions {
        bool showSummaryOnSuccess = true;
        bool wasSubscription = false;
    };

    void Initialize();
    void OnServiceDisconnectAtInitialize();
    void QueryProductDetailsFailed(int retryCount);
    void CheckNextLoadProductsItem();
    void OnProductsFetched(const std::vector<std::string>& ids,
                           const ProductsLoadedFn& onProductsLoaded,
                           const LoadFailedFn& onLoadFailed);
    void OnFetchSuccess(const std::string& storeProductId, const std::string& shopItemSlug,
                        const std::string& shoppingCartId, bool showSummaryOnSuccess,
                        bool isSubscription);
    // The coroutines keep a copy or the id, never the store's product: the store may let it go
    // while they wait (a restart of the store, a reload), and they look it up again.
    platform::engine::Task<void> OpenAndPay(StoreProduct product, std::string shopItemSlug,
                                            std::string shoppingCartId, bool showSummaryOnSuccess,
                                            bool isSubscription);
    platform::engine::Task<void> HandlePurchasedProduct(std::string storeProductId,
                                                        std::string shopItemSlug,
                                                        std::string shoppingCartId);
    // The store's product of that id now, or null (with a warning) when it holds none.
    static StoreProduct* HeldProduct(const std::string& storeProductId);
    void Close(StoreProduct& product, const std::string& shopItemSlug,
               const std::string& shoppingCartId);
    void OnCloseSuccess(StoreProduct& product, const network::ClosePurchaseResponse& response,
                        const std::string& shopItemSlug, const std::string& shoppingCartId);
    void OnCloseError(StoreProduct& product, const network::RequestError& error);
    void CloseWhatTheStoreHolds();
    void Confirm(StoreProduct& product);
    std::string LastSuccessfulInit() const;
    std::string NowText() const;

    static ProcessState _process;
    static inline PaymentManager* _current = nullptr;

    Services _services;
    std::deque<LoadingQueueItem> _productLoadingQueue;
    bool _productsLoading = false;
    bool _nonInitErrorThrown = false;
    bool _initializeFailed = false;
    std::map<std::string, PurchaseOptions, std::less<>> _purchaseOptions;
    platform::engine::WeakFactory<PaymentManager> _weak{this};
};

}  // namespace core::payment
