/*
 * Drives the store for the app: sets it up, loads products, starts purchases and closes paid ones
 * with the backend before confirming them to the store. The store handles live in the process-wide
 * _process, so a manager created after a reload can take over a store that is already running.
 * Store callbacks reach the current manager through ForwardingListener. A payment passes through
 * Purchase, OnFetchSuccess, OpenAndPay, the store, ProcessPurchase, HandlePurchasedProduct, Close
 * and then OnCloseSuccess or OnCloseError. Callbacks that need the manager later hold a weak
 * reference from _weak, because it may be gone by then.
 */
#include "core/payment/PaymentManager.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/network/requests/purchase/PurchaseCloseRequests.h"
#include "core/network/transport/MapiResponse.h"
#include "core/payment/Finalizer.h"
#include "core/payment/PaymentTracking.h"
#include "core/payment/Starter.h"
#include "core/payment/StoreHelper.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/EnumTraits.h"
#include "platform/engine/UnsetHooks.h"
#include "platform/storage/SettingsStore.h"

namespace core::payment {
namespace {

using foundation::BreadcrumbMetadata;
using foundation::Log;
using platform::device::InitializationFailureReason;
using platform::device::ProductDefinition;
using platform::device::ProductType;
using platform::device::PurchaseFailureReason;
using platform::device::PurchaseProcessingResult;
using platform::device::StoreProduct;

constexpr std::string_view kChannel = foundation::LogChannel::Payment;

// The separator goes in once the text is non-empty: "a" and "b" with "," give "a,b", and an empty
// list gives an empty text.
std::string Joined(const std::vector<std::string>& ids, std::string_view separator) {
    std::string text;
    for (const auto& id : ids) {
        text += (text.empty() ? "" : std::string(separator)) + id;
    }
    return text;
}

// Each id is written by the JSON library, so quotes inside it are escaped. A size above 1 means
// that something already follows the opening bracket; no ids give "[]".
std::string JsonArray(const std::vector<std::string>& ids) {
    std::string text = "[";
    for (const auto& id : ids) {
        text += (text.size() > 1 ? "," : "") + foundation::json::Value(id).Dump();
    }
    return text + "]";
}

// A product as a log line may show it: its id and its transaction, never its receipt.
std::string Named(const StoreProduct& product) {
    std::string text = "'" + product.definition.storeSpecificId + "'";
    // A product without a payment has no transaction and is named by its id alone.
    if (!product.transactionId.empty()) {
        text += " transaction '" + product.transactionId + "'";
    }
    return text;
}

// Forwards every store callback to the manager that lives now; the store keeps this one for
// the life of the process.
class ForwardingListener final : public platform::device::IStoreListener {
public:
    void OnInitialized(platform::device::IStoreController& controller,
                       platform::device::IStoreExtensions& extensions) override {
        if (auto* manager = PaymentManager::Current()) {
            manager->OnInitialized(controller, extensions);
        } else {
            Log::Warning("Store initialised while no payment manager runs", kChannel);
        }
    }
    void OnInitializeFailed(InitializationFailureReason reason,
                            const std::string& message) override {
        if (auto* manager = PaymentManager::Current()) {
            manager->OnInitializeFailed(reason, message);
        }
    }
    PurchaseProcessingResult ProcessPurchase(StoreProduct& product) override {
        if (auto* manager = PaymentManager::Current()) {
            return manager->ProcessPurchase(product);
        }
        // Kept by the store: the next manager closes it.
        Log::Warning("Payment " + Named(product) + " arrived while no payment manager runs",
                     kChannel);
        return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(StoreProduct& product, PurchaseFailureReason reason) override {
        if (auto* manager = PaymentManager::Current()) {
            manager->OnPurchaseFailed(product, reason);
        }
    }
};

// Whether the error's code is the first error entry of a backend envelope that came with a
// success HTTP status: only then is it the backend's verdict on the payment.
bool FromEnvelopeEntry(const network::RequestError& error) {
    // Rejected before the body is even parsed: a status of 502 with a listed code in its body is
    // still no verdict.
    if (error.HttpStatus < 200 || error.HttpStatus > 299) {
        return false;
    }
    try {
        const auto root = foundation::json::Value::Parse(error.Response);
        if (!root.IsObject()) {
            return false;
        }
        const auto envelope = foundation::json::Read<network::MapiResponse>(root, "close");
        const auto* entry = envelope.FirstError();
        // Only the first entry counts; a matching code further down the list, or an envelope
        // without errors, gives false.
        return entry && entry->Code == error.ErrorStatusCode;
    } catch (const std::exception&) {
        // A body that cannot be read gives no verdict, so OnCloseError leaves the payment
        // unconfirmed.
        return false;
    }
}

// Built once, on the first call, and kept until the process exits. A listener owned by a manager
// would leave the store with a dangling reference after a reload.
ForwardingListener& Listener() {
    static ForwardingListener listener;
    return listener;
}

}  // namespace

// Shared by all managers of the process. A new manager reads it to decide between setting the
// store up, waiting for a set-up already under way and taking over a running store.
PaymentManager::ProcessState PaymentManager::_process;

// --- Construction and store initialisation

std::vector<std::string> PaymentManager::Services::Unset() const {
    // The hooks checked here are tested again before each use, so an unset one changes the
    // behaviour instead of throwing: "now" falls back to the system clock, and a missing "store"
    // counts as a device without a store.
    return platform::engine::UnsetHooks("PaymentManager.Services")
        .Check("store", store)
        .Check("settings", settings)
        .Check("now", now)
        .Check("reconnectSocket", reconnectSocket)
        .Check("showPurchaseResult", showPurchaseResult)
        .Check("reloadClusters", reloadClusters)
        .Check("whenSessionReady", whenSessionReady)
        .Names();
}

PaymentManager::PaymentManager(Services services) : _services(std::move(services)) {
    // Set first, so that a store callback arriving from within Initialize or SetListener already
    // finds this manager.
    _current = this;
    auto* store = _services.store ? _services.store() : nullptr;
    // Another service object means that the recorded controller and extensions belong to a store
    // that is no longer used. After a failed start the recorded service is null, so an existing
    // store differs as well.
    if (store != _process.service) {
        ForgetStore();
    }
    // Only one set-up may be under way. A manager created while its predecessor's Initialize is
    // still pending leaves it running and gets the result through the listener.
    if (!IsInitialized() && !_process.initializing) {
        Initialize();
        return;
    }
    Log::Breadcrumb(std::string("PaymentManager Constructor skipped! IsInitialized: ") +
                    (IsInitialized() ? "True" : "False") +
                    ", IsInitializing: " + (_process.initializing ? "True" : "False"));
    if (store) {
        // This is the same static listener that Initialize hands over; by now it forwards to this
        // manager.
        store->SetListener(Listener());
    }
    // CloseWhatTheStoreHolds uses the controller without a test, so it must wait until the store
    // is ready.
    if (IsInitialized()) {
        CloseWhatTheStoreHolds();
    }
}

PaymentManager::~PaymentManager() {
    // Cut first, so that a stored callback or a suspended task that wakes up later sees that the
    // manager is gone.
    _weak.Invalidate();
    // A successor may already have been constructed. Clearing the pointer without this test would
    // cut the successor off from the store's callbacks.
    if (_current == this) {
        _current = nullptr;
    }
}

void PaymentManager::ForgetStore() {
    // The mock billing flag survives the reset; without this copy a change of store would put it
    // back to its default.
    const bool mockBilling = _process.windowsMockBilling;
    _process = {};
    _process.windowsMockBilling = mockBilling;
}

void PaymentManager::Initialize() {
    auto* store = _services.store ? _services.store() : nullptr;
    // Stays true until OnInitialized or OnInitializeFailed clears it, which keeps a second manager
    // from starting another set-up meanwhile.
    _process.initializing = true;
    if (!store) {
        // Called directly, as there is no store to report through the listener. It clears the
        // initializing flag again, so a later manager can try anew.
        OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                           "no store on this device");
        return;
    }
    _process.service = store;
    platform::device::StoreConfiguration configuration;
    // Unlike the listener, the two hooks below stay bound to this manager: once it is gone they do
    // nothing, even if a successor runs.
    const auto alive = _weak.GetRef();
    configuration.onServiceDisconnectAtInitialize = [alive] {
        if (alive) {
            alive->OnServiceDisconnectAtInitialize();
        }
    };
    configuration.onQueryProductDetailsFailed = [alive](int retryCount) {
        if (alive) {
            alive->QueryProductDetailsFailed(retryCount);
        }
    };
    configuration.useMockBilling = _process.windowsMockBilling;
    Log::Breadcrumb("Payment Controller initialization started");
    const std::string offer = StoreHelper::GetProductIdentifier(RegisteredOfferPricePoint, true);
    // Only the registered offer and the subscription are announced up front; other products are
    // added later by FetchAdditionalProducts. Both id fields get the same value, so lookups by
    // store specific id work with the id the app uses.
    configuration.products = {
        {offer, offer, ProductType::Consumable},
        {std::string(SubscriptionProductId), std::string(SubscriptionProductId),
         ProductType::Subscription},
    };
    // Comes last, so that an answer from inside this call finds the service and the initializing
    // flag already set.
    store->Initialize(Listener(), std::move(configuration));
}

// Reports without ending the attempt: the initializing flag stays as it is until the listener
// hears of success or failure. The KPI shares its name with the one in OnInitializeFailed, and
// "info" tells the two apart.
void PaymentManager::OnServiceDisconnectAtInitialize() {
    Log::Breadcrumb("Unable to connect to the Google Play Billing service");
    PaymentTracking::Track(
        {"PaymentControllerNotInitializedYet", {{"info", "OnServiceDisconnectAtInitialize"}}, {}});
}

void PaymentManager::QueryProductDetailsFailed(int retryCount) {
    Log::Breadcrumb("QueryProductDetailsFailed: " + std::to_string(retryCount));
}

void PaymentManager::OnInitialized(platform::device::IStoreController& controller,
                                   platform::device::IStoreExtensions& extensions) {
    // Must be stored before Initialized is raised, because its subscribers go straight back into
    // LoadProducts or LoadProduct, which need the controller.
    _process.controller = &controller;
    _process.extensions = &extensions;
    if (auto* settings = _services.settings ? _services.settings() : nullptr) {
        // Written to the settings, so that a failure in a later run can report when the store last
        // worked; see LastSuccessfulInit.
        settings->SetString(InitializedKey, NowText());
        settings->Save();
    }
    Log::Breadcrumb("Payment Controller initialized successful!");
    PaymentTracking::Track("PaymentControllerInitialized");
    _process.initializing = false;
    const auto alive = _weak.GetRef();
    // Wakes the loads that were parked while the store was not ready. A listener may destroy this
    // manager, hence the check that follows.
    Initialized.Raise();
    if (!alive) {
        return;
    }
    // The callback captures nothing and only logs, so it may arrive after the manager is gone.
    extensions.RestoreTransactions([](bool success) {
        Log::Breadcrumb(success ? "Successfully restored products (if there were any)"
                                : "Failed restored products");
    });
}

void PaymentManager::OnInitializeFailed(InitializationFailureReason reason,
                                        const std::string& message) {
    // A reason without a name in the enum's table is reported as "Unknown" instead of failing
    // here.
    const std::string reasonName(platform::engine::EnumName(reason).value_or("Unknown"));
    Log::Trace("Initializing payment failed: " + reasonName, message, kChannel);
    _initializeFailed = true;
    PaymentKpi kpi{"PaymentControllerNotInitializedYet",
                   {{"info", "OnInitializeFailed"}, {"error", reasonName}},
                   {}};
    if (!message.empty()) {
        kpi.parameters.emplace_back("message", message);
    }
    kpi.parameters.emplace_back("lastSuccessfulInit", LastSuccessfulInit());
    PaymentTracking::Track(kpi);
    // Nothing here retries. With the flag down and the service null, it is the next manager that
    // sees an uninitialised store and starts over.
    _process.initializing = false;
    _process.service = nullptr;
}

std::string PaymentManager::LastSuccessfulInit() const {
    auto* settings = _services.settings ? _services.settings() : nullptr;
    // A missing settings store and a missing key look the same in the KPI: both read "never".
    if (!settings || !settings->HasKey(InitializedKey)) {
        return "never";
    }
    return settings->GetString(InitializedKey);
}

// The culture de-DE's general short pattern "g": 31.12.2023 14:05, local time.
std::string PaymentManager::NowText() const {
    const auto now = _services.now ? _services.now() : std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Fills the struct on this stack; plain localtime would return a static one shared with other
    // callers.
    localtime_r(&seconds, &local);
    // A date such as "31.12.2023 14:05" takes 16 characters and the terminator, so 32 leaves room
    // to spare.
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}

// --- Products

void PaymentManager::LoadProducts(std::vector<std::pair<std::int32_t, bool>> pricePoints,
                                  ProductsLoadedFn onProductsLoaded, LoadFailedFn onLoadFailed) {
    if (!IsInitialized()) {
        // The handler needs its own token to unsubscribe, but Subscribe returns it only after the
        // handler has been built. The shared pointer lets the handler see the value assigned
        // afterwards.
        auto token = std::make_shared<platform::engine::EventToken>();
        const auto alive = _weak.GetRef();
        *token = Initialized.Subscribe([alive, token, pricePoints, onProductsLoaded, onLoadFailed] {
            if (!alive) {
                return;
            }
            // Unsubscribed before the retry, so that this request runs once even if Initialized is
            // raised again.
            alive->Initialized.Unsubscribe(*token);
            alive->LoadProducts(pricePoints, onProductsLoaded, onLoadFailed);
        });
        Log::Breadcrumb(
            "Payment Controller is not initialized yet (LoadProducts) - retrying as soon as "
            "payment controller is initialized");
        return;
    }
    std::vector<std::string> ids;
    for (const auto& [pricePoint, isOffer] : pricePoints) {
        const std::string id = StoreHelper::GetProductIdentifier(pricePoint, isOffer);
        // Only ids still missing go into the fetch, each once. For the offers 499, 499 and 999,
        // with 999 already purchasable, a single id remains. A product that is known but not
        // purchasable is fetched again.
        const auto* known = _process.controller->WithStoreSpecificId(id);
        if ((known && known->availableToPurchase) ||
            std::find(ids.begin(), ids.end(), id) != ids.end()) {
            continue;
        }
        ids.push_back(id);
    }
    // Nothing is missing, so the callback runs before LoadProducts returns, even while another
    // fetch is under way. ProductsLoaded is not raised on this path.
    if (ids.empty()) {
        if (onProductsLoaded) {
            onProductsLoaded(_process.controller->AllProducts());
        }
        return;
    }
    if (_productsLoading) {
        Log::Warning("LoadProducts is currenctly running. Sending to queue", kChannel);
        // The queue keeps the price points, not the ids worked out above, so when the item's turn
        // comes, products loaded in the meantime drop out of its fetch.
        _productLoadingQueue.push_back(
            {std::move(pricePoints), std::move(onProductsLoaded), std::move(onLoadFailed)});
        return;
    }
    _productsLoading = true;
    std::vector<ProductDefinition> definitions;
    for (const auto& id : ids) {
        // Everything loaded by price point counts as a consumable; subscriptions take the
        // LoadProduct overload that accepts an id.
        definitions.push_back({id, id, ProductType::Consumable});
    }
    Log::Print("Start fetching Products: " + Joined(ids, ","), kChannel);
    const auto alive = _weak.GetRef();
    _process.controller->FetchAdditionalProducts(
        std::move(definitions),
        [alive, ids, onProductsLoaded, onLoadFailed] {
            if (alive) {
                alive->OnProductsFetched(ids, onProductsLoaded, onLoadFailed);
            }
        },
        [alive](InitializationFailureReason reason) {
            if (!alive) {
                return;
            }
            // Lowered before the listeners run; otherwise a listener that calls LoadProducts would
            // be queued behind a fetch that is already over.
            alive->_productsLoading = false;
            Log::Error("Products could not be fetched:" +
                           std::string(platform::engine::EnumName(reason).value_or("Unknown")),
                       kChannel);
            // Listeners get what the store knows even though this fetch failed. One of them may
            // destroy the manager, so it is checked again before the queue moves on.
            if (IsInitialized()) {
                alive->ProductsLoaded.Raise(_process.controller->AllProducts());
            }
            if (alive) {
                alive->CheckNextLoadProductsItem();
            }
        });
}

void PaymentManager::OnProductsFetched(const std::vector<std::string>& ids,
                                       const ProductsLoadedFn& onProductsLoaded,
                                       const LoadFailedFn& onLoadFailed) {
    // The fetch is over whatever it brought, so loads started from the callbacks below may go to
    // the store directly.
    _productsLoading = false;
    if (!IsInitialized()) {
        return;
    }
    BreadcrumbMetadata loaded;
    BreadcrumbMetadata failed;
    for (const auto& id : ids) {
        // A fetch reported as successful may still lack some products, so each id is looked up
        // again. GetProduct also rejects a product that cannot be bought.
        if (GetProduct(id)) {
            loaded[id] = "loaded";
            continue;
        }
        if (onLoadFailed) {
            onLoadFailed();
        }
        failed[id] = "no productData";
    }
    const auto alive = _weak.GetRef();
    // One missing id is enough to withhold onProductsLoaded. If one of three ids is missing,
    // onLoadFailed has run once above, and the two loaded ones appear only in the breadcrumb and
    // in the event below.
    if (failed.empty()) {
        Log::Breadcrumb("Products Loaded Successfully " + JsonArray(ids));
        if (onProductsLoaded) {
            onProductsLoaded(_process.controller->AllProducts());
        }
    } else {
        Log::Breadcrumb(" Original Products Loaded Products: " + Joined(ids, ","));
        Log::Breadcrumb("LoadProducts Actual Loaded", loaded);
        Log::Breadcrumb("LoadProducts Actual Failed", failed);
        Log::Error("LoadProducts - Fetched Products has error after fetching.", kChannel);
    }
    // onProductsLoaded is foreign code and may have destroyed the manager or led to a change of
    // store; the event and the queue need both.
    if (!alive || !IsInitialized()) {
        return;
    }
    // Raised after a partial result too, with the store's whole list and not just the ids of this
    // request.
    ProductsLoaded.Raise(_process.controller->AllProducts());
    if (alive) {
        CheckNextLoadProductsItem();
    }
}

void PaymentManager::CheckNextLoadProductsItem() {
    if (_productsLoading || _productLoadingQueue.empty()) {
        return;
    }
    Log::Print("LoadProducts from queue", kChannel);
    // Taken out of the queue before LoadProducts runs, because that call may itself change the
    // queue.
    LoadingQueueItem item = std::move(_productLoadingQueue.front());
    _productLoadingQueue.pop_front();
    LoadProducts(std::move(item.PricePoints), std::move(item.ProductsLoadedCallback),
                 std::move(item.LoadFailedCallback));
}

// Both callbacks must be set: onLoaded is called without a test for empty, and so is onFailed when
// no manager runs.
void PaymentManager::LoadPriceText(std::int32_t pricePoint, bool isOffer,
                                   std::function<void(const std::string& priceText)> onLoaded,
                                   std::function<void()> onFailed) {
    auto* payment = Current();
    if (!payment) {
        onFailed();
        return;
    }
    payment->LoadProduct(
        pricePoint, isOffer,
        [onLoaded = std::move(onLoaded)](StoreProduct& product) {
            onLoaded(product.metadata.localizedPriceString);
        },
        std::move(onFailed));
}

void PaymentManager::LoadProduct(std::int32_t pricePoint, bool isOffer,
                                 ProductLoadedFn onProductLoaded,
                                 LoadFailedFn onProductLoadFailed) {
    const auto alive = _weak.GetRef();
    LoadProducts(
        {{pricePoint, isOffer}},
        [alive, pricePoint, isOffer, onProductLoaded, onProductLoadFailed](const Products&) {
            if (!alive) {
                return;
            }
            // The list passed in covers all of the store's products, not just the one asked for,
            // so the product is looked up by its id.
            if (auto* product =
                    alive->GetProduct(StoreHelper::GetProductIdentifier(pricePoint, isOffer))) {
                if (onProductLoaded) {
                    onProductLoaded(*product);
                }
            } else if (onProductLoadFailed) {
                onProductLoadFailed();
            }
        },
        onProductLoadFailed);
}

void PaymentManager::LoadProduct(const std::string& productIdentifier,
                                 ProductLoadedFn onProductLoaded, LoadFailedFn onProductLoadFailed,
                                 bool isSubscriptionProduct) {
    // The id itself is fetched, whatever price point it reads as: a subscription or a
    // backend's own id has none of the running store's form.
    if (!IsInitialized()) {
        // Parked in the same way as in LoadProducts, but resumed through this overload, so that
        // the id is never turned into a price point.
        auto token = std::make_shared<platform::engine::EventToken>();
        const auto alive = _weak.GetRef();
        *token = Initialized.Subscribe([alive, token, productIdentifier, onProductLoaded,
                                        onProductLoadFailed, isSubscriptionProduct] {
            if (!alive) {
                return;
            }
            alive->Initialized.Unsubscribe(*token);
            alive->LoadProduct(productIdentifier, onProductLoaded, onProductLoadFailed,
                               isSubscriptionProduct);
        });
        Log::Breadcrumb(
            "Payment Controller is not initialized yet (LoadProducts) - retrying as soon as "
            "payment controller is initialized");
        return;
    }
    // A product that can already be bought is answered before this call returns, without a fetch
    // and without the ProductsLoaded event.
    if (auto* product = GetProduct(productIdentifier)) {
        if (onProductLoaded) {
            onProductLoaded(*product);
        }
        return;
    }
    Log::Print("Start fetching Products: " + productIdentifier, kChannel);
    const auto alive = _weak.GetRef();
    // Goes to the store beside the queue: _productsLoading is neither tested nor set here, so this
    // fetch can overlap with one from LoadProducts.
    _process.controller->FetchAdditionalProducts(
        {{productIdentifier, productIdentifier,
          isSubscriptionProduct ? ProductType::Subscription : ProductType::Consumable}},
        [alive, productIdentifier, onProductLoaded, onProductLoadFailed] {
            if (!alive) {
                return;
            }
            if (auto* product = alive->GetProduct(productIdentifier)) {
                if (onProductLoaded) {
                    onProductLoaded(*product);
                }
            } else if (onProductLoadFailed) {
                onProductLoadFailed();
            }
            // The callback above may have destroyed the manager, so the reference is tested a
            // second time before the event is raised.
            if (alive && IsInitialized()) {
                alive->ProductsLoaded.Raise(_process.controller->AllProducts());
            }
        },
        [alive, productIdentifier](InitializationFailureReason reason) {
            if (!alive) {
                return;
            }
            Log::Error("Products could not be fetched:" +
                           std::string(platform::engine::EnumName(reason).value_or("Unknown")),
                       kChannel);
            if (IsInitialized()) {
                alive->ProductsLoaded.Raise(_process.controller->AllProducts());
            }
        });
}

// Null means that the store is not ready or that no product with this id can be bought. It is
// stricter than WithStoreSpecificId, which OnFetchSuccess and HeldProduct use and whose result is
// not tested for availability here. The product belongs to the store, so look it up again after a
// wait instead of keeping the pointer.
StoreProduct* PaymentManager::GetProduct(std::string_view identifier) const {
    if (!IsInitialized()) {
        Log::Breadcrumb("Payment Controller is not initialized yet (GetProduct)");
        return nullptr;
    }
    for (auto* product : _process.controller->AllProducts()) {
        if (product->definition.storeSpecificId == identifier && product->availableToPurchase) {
            return product;
        }
    }
    return nullptr;
}

// --- Purchases

void PaymentManager::Purchase(const std::string& storeProductId, const std::string& shopItemSlug,
                              const std::string& shoppingCartId, bool showSummaryOnSuccess,
                              bool isSubscription) {
    BreadcrumbMetadata metadata;
    if (!storeProductId.empty()) {
        metadata["storeProductId"] = storeProductId;
    }
    if (!shopItemSlug.empty()) {
        metadata["shopItemSlug"] = shopItemSlug;
    }
    if (!shoppingCartId.empty()) {
        metadata["shoppingCartId"] = shoppingCartId;
    }
    metadata["isSubscription"] = isSubscription ? "True" : "False";
    Log::Breadcrumb("Purchase Product:", metadata);

    // A purchase is not parked as a load is: the call ends here. The first such call logs an error
    // and later ones only a breadcrumb, so repeats do not fill the error log.
    if (!IsInitialized()) {
        constexpr std::string_view text = "Payment Controller is not initialized yet (Purchase)";
        if (!_nonInitErrorThrown) {
            Log::Error(text, kChannel);
            _nonInitErrorThrown = true;
        } else {
            Log::Breadcrumb(text);
        }
        return;
    }
    if (storeProductId.empty()) {
        Log::Error("Blocked Purchase with empty storeProductId", kChannel);
        return;
    }
    const auto alive = _weak.GetRef();
    // Done for each purchase, even if the product is known already; the purchase goes on in
    // OnFetchSuccess once the store has answered.
    _process.controller->FetchAdditionalProducts(
        {{storeProductId, storeProductId,
          isSubscription ? ProductType::Subscription : ProductType::Consumable}},
        [alive, storeProductId, shopItemSlug, shoppingCartId, showSummaryOnSuccess,
         isSubscription] {
            if (!alive) {
                return;
            }
            Log::Warning("Purchase product fetched: " + storeProductId);
            Log::Warning(storeProductId + ":" + shopItemSlug);
            alive->OnFetchSuccess(storeProductId, shopItemSlug, shoppingCartId,
                                  showSummaryOnSuccess, isSubscription);
        },
        [storeProductId](InitializationFailureReason reason) {
            Log::Error("Product '" + storeProductId + "' could not be fetched:" +
                           std::string(platform::engine::EnumName(reason).value_or("Unknown")),
                       kChannel);
        });
}

void PaymentManager::OnFetchSuccess(const std::string& storeProductId,
                                    const std::string& shopItemSlug,
                                    const std::string& shoppingCartId, bool showSummaryOnSuccess,
                                    bool isSubscription) {
    if (!IsInitialized()) {
        return;
    }
    // The fetch can succeed without the store knowing the id afterwards, so null is possible here.
    StoreProduct* product = _process.controller->WithStoreSpecificId(storeProductId);
    if (!product) {
        Log::Error("Product '" + storeProductId + "' is not known to the store", kChannel);
        return;
    }
    Log::Breadcrumb(std::string("Purchase product fetched. Has Receipt: '") +
                    (product->hasReceipt ? "True" : "False") + "' Id '" + storeProductId + "' ");
    // A receipt with a transaction means that the product is paid for but not yet confirmed.
    // Starting another purchase would ask the user to pay again, so the held payment is closed
    // instead, with the slug and cart of the present call.
    if (product->hasReceipt && !product->transactionId.empty()) {
        Log::Breadcrumb("Product already purchased, consuming this and not purchasing new '" +
                        product->transactionId + "'");
        // Sets just the one field: an entry left by an earlier purchase keeps its wasSubscription,
        // and a missing entry is created with defaults.
        _purchaseOptions[storeProductId].showSummaryOnSuccess = showSummaryOnSuccess;
        HandlePurchasedProduct(storeProductId, shopItemSlug, shoppingCartId).Forget(kChannel);
        return;
    }
    // The coroutine takes a copy of the product, so it does not depend on the store's object while
    // it waits.
    OpenAndPay(*product, shopItemSlug, shoppingCartId, showSummaryOnSuccess, isSubscription)
        .Forget(kChannel);
}

// The parameters are taken by value because the caller returns at the first suspension; references
// to its strings could dangle when the coroutine resumes.
platform::engine::Task<void> PaymentManager::OpenAndPay(StoreProduct product,
                                                        std::string shopItemSlug,
                                                        std::string shoppingCartId,
                                                        bool showSummaryOnSuccess,
                                                        bool isSubscription) {
    const auto alive = _weak.GetRef();
    const bool opened = co_await Starter::Execute(product, shopItemSlug, shoppingCartId);
    // While the start call was waiting, the manager may have gone or the store may have been
    // reset. In those cases, or if the start was refused, the store is never asked to charge.
    if (!alive || !opened || !IsInitialized()) {
        co_return;
    }
    PaymentStart::Track(product, shopItemSlug, shoppingCartId, isSubscription);
    // Recorded before the store is asked, because the store later hands back only a product.
    // OnCloseSuccess finds the options by product id, so a new purchase of the same product
    // overwrites older ones.
    _purchaseOptions[product.definition.storeSpecificId] = {showSummaryOnSuccess, isSubscription};
    _process.controller->InitiatePurchase(product.definition.storeSpecificId);
}

PurchaseProcessingResult PaymentManager::ProcessPurchase(StoreProduct& product) {
    // The store passes only the product, so the slug and the cart are empty for payments that
    // arrive this way.
    HandlePurchasedProduct(product.definition.storeSpecificId, {}, {}).Forget(kChannel);
    // Tells the store to keep the payment, since the close has yet to be answered. Only Confirm
    // releases it, so a crash before that leaves the payment with the store.
    return PurchaseProcessingResult::Pending;
}

// Waits for the session, then for the socket, and closes last. It carries the product's id through
// the waits instead of a pointer, because the store may drop or replace the product in the
// meantime.
platform::engine::Task<void> PaymentManager::HandlePurchasedProduct(std::string storeProductId,
                                                                    std::string shopItemSlug,
                                                                    std::string shoppingCartId) {
    const auto alive = _weak.GetRef();
    if (_services.whenSessionReady) {
        platform::engine::Task<bool> sessionReady;
        {
            // Only the hook holds the source: a start-up that goes without calling it breaks the
            // wait instead of leaving this frame waiting for ever.
            platform::engine::TaskCompletionSource<bool> ready;
            // Taken before the hook gets its copy of the source, so even a hook that answers at
            // once completes a task that is already held here.
            sessionReady = ready.GetTask();
            _services.whenSessionReady([ready]() mutable { ready.SetResult(true); });
        }
        try {
            co_await sessionReady;
        } catch (const platform::engine::BrokenPromise&) {
            co_return;  // start-up went with a reload; the next manager closes it
        }
        // The lines below read _services, a member, so the manager must still exist after the
        // wait.
        if (!alive) {
            co_return;
        }
    }
    if (_services.reconnectSocket) {
        // The close goes out only after this has finished; no result of it is looked at.
        co_await _services.reconnectSocket(3);
        if (!alive) {
            co_return;
        }
    }
    if (StoreProduct* product = HeldProduct(storeProductId)) {
        Close(*product, shopItemSlug, shoppingCartId);
    }
}

// Reads nothing but process-wide state and tests the controller itself, because a change of store
// can clear it during a wait. Null means that there is nothing to close or confirm now, and
// callers simply stop.
StoreProduct* PaymentManager::HeldProduct(const std::string& storeProductId) {
    StoreProduct* product =
        _process.controller ? _process.controller->WithStoreSpecificId(storeProductId) : nullptr;
    if (!product) {
        Log::Warning("Payment '" + storeProductId +
                         "' is no longer held by this store; it is closed when the store hands "
                         "it over again",
                     kChannel);
    }
    return product;
}

void PaymentManager::Close(StoreProduct& product, const std::string& shopItemSlug,
                           const std::string& shoppingCartId) {
    const auto alive = _weak.GetRef();
    // The callbacks capture this copy and look the product up again when the backend answers; a
    // captured reference might by then point to a product the store has dropped.
    const std::string id = product.definition.storeSpecificId;
    try {
        // Reading the receipt can throw before anything is sent. No callback runs then, so neither
        // Success nor Fail is raised for that attempt.
        Finalizer::Execute(
            product,
            [alive, id, shopItemSlug,
             shoppingCartId](const network::ClosePurchaseResponse& response) {
                if (!alive) {
                    return;
                }
                if (StoreProduct* closed = HeldProduct(id)) {
                    alive->OnCloseSuccess(*closed, response, shopItemSlug, shoppingCartId);
                }
            },
            [alive, id](const network::RequestError& error) {
                if (!alive) {
                    return;
                }
                if (StoreProduct* closed = HeldProduct(id)) {
                    alive->OnCloseError(*closed, error);
                }
            });
    } catch (const std::exception& e) {
        // The receipt stays out of the line; the store keeps the payment.
        Log::Error("Close of " + Named(product) + " not sent: " + e.what(), kChannel);
    }
}

void PaymentManager::OnCloseSuccess(StoreProduct& product,
                                    const network::ClosePurchaseResponse& response,
                                    const std::string& shopItemSlug,
                                    const std::string& shoppingCartId) {
    const std::string& id = product.definition.storeSpecificId;
    const auto recorded = _purchaseOptions.find(id);
    // Copied because the entry is erased next. A payment that the store delivered on its own may
    // have no entry and then gets the default options.
    const PurchaseOptions options =
        recorded != _purchaseOptions.end() ? recorded->second : PurchaseOptions{};
    if (recorded != _purchaseOptions.end()) {
        // Erased so that a later payment for the same product does not inherit these options.
        _purchaseOptions.erase(recorded);
    }

    BreadcrumbMetadata metadata{{"productIdentifier", id}};
    if (!response.Goods.empty()) {
        metadata["goods"] = foundation::json::Write(response.Goods).Dump();
    }
    if (!response.TransactionId.empty()) {
        metadata["transactionId"] = response.TransactionId;
    }
    if (!shopItemSlug.empty()) {
        metadata["shopItemSlug"] = shopItemSlug;
    }
    if (!shoppingCartId.empty()) {
        metadata["shoppingCartId"] = shoppingCartId;
    }
    metadata["show summery layer"] = options.showSummaryOnSuccess ? "True" : "False";
    metadata["wasSubscription"] = options.wasSubscription ? "True" : "False";
    Log::Breadcrumb("Purchase Product Done", metadata);

    const auto alive = _weak.GetRef();
    if (options.showSummaryOnSuccess) {
        if (_services.showPurchaseResult) {
            _services.showPurchaseResult(response);
        } else {
            Log::Warning("No purchase result popup to show", kChannel);
        }
    }
    // Showing the result may take the manager down. The payment is then still unconfirmed, so the
    // store keeps it for a later close.
    if (!alive) {
        return;
    }
    // Tracking reads the price after the store has forgotten the receipt.
    const StoreProduct tracked = product;
    // Happens only now that the backend has accepted the close. Confirming earlier would release a
    // payment whose goods might never be granted.
    Confirm(product);

    Log::Breadcrumb("Purchase Pre-Success");
    // The confirmed product forgets its payment; listeners still learn which one succeeded.
    StoreProduct succeeded = product;
    succeeded.transactionId = tracked.transactionId;
    try {
        // A listener's exception is caught so that the cluster reload and the tracking below still
        // take place.
        Success.Raise(succeeded);
    } catch (const std::exception& e) {
        Log::Error(std::string("A purchase success listener failed: ") + e.what(), kChannel);
    }
    Log::Breadcrumb("Purchase Post-Success");
    if (_services.reloadClusters) {
        _services.reloadClusters();
    }
    // Uses the copy made before Confirm, which still has the receipt and the transaction.
    PaymentComplete::Track(tracked, shopItemSlug, shoppingCartId);
    if (!response.Goods.empty()) {
        Log::Print("Found " + std::to_string(response.Goods.size()) + " rewards:", kChannel);
        for (const auto& reward : response.Goods) {
            Log::Print(foundation::json::Write(reward).Dump(), kChannel);
        }
    }
}

void PaymentManager::OnCloseError(StoreProduct& product, const network::RequestError& error) {
    const bool listed = std::find(std::begin(ConfirmingCloseCodes), std::end(ConfirmingCloseCodes),
                                  error.ErrorStatusCode) != std::end(ConfirmingCloseCodes);
    // Copied before Confirm, which makes the store forget the payment; the tracking and the log
    // line below still need its transaction.
    const StoreProduct tracked = product;
    // Both conditions must hold. A listed code as first error in a response with status 200
    // confirms the payment; the same code with status 502 does not, and the store keeps the
    // payment for another close.
    if (listed && FromEnvelopeEntry(error)) {
        Confirm(product);
    }
    PaymentCompleteFailed::Track(tracked, error.ErrorStatusCode);
    Log::Error("PurchaseFailed (Close Call): " + error.Message, kChannel);
    Log::Breadcrumb("Close failed for " + Named(tracked));
    Log::Trace("Payment Close Failed",
               "Error Code " + std::to_string(error.ErrorStatusCode) + " - " + error.Message);
    // Raised whether or not the payment was confirmed above: for the app the purchase failed in
    // both cases.
    Fail.Raise(product);
}

void PaymentManager::OnPurchaseFailed(StoreProduct& product, PurchaseFailureReason reason) {
    const std::string reasonName(platform::engine::EnumName(reason).value_or("Unknown"));
    // A cancelled purchase is an ordinary outcome and stays out of the error log, but Fail is
    // raised for it as well.
    if (reason == PurchaseFailureReason::UserCancelled) {
        Log::Breadcrumb("OnPurchaseFailed: " + reasonName);
    } else {
        Log::Error("Purchase failed: " + reasonName, kChannel);
    }
    // These options belong to the failed attempt. Left in place, they would be applied to the next
    // payment for this product that the store delivers on its own.
    _purchaseOptions.erase(product.definition.storeSpecificId);
    Fail.Raise(product);
}

void PaymentManager::PurchaseOffer(std::int32_t pricePoint, const std::string& shoppingCartId) {
    const std::string id = StoreHelper::GetProductIdentifier(pricePoint, true);
    // Purchase would also block an empty id, but only here is the price point known and can be
    // logged.
    if (id.empty()) {
        Log::Error(
            "PurchaseOffer - productIdentifier not set! pricePoint:" + std::to_string(pricePoint),
            kChannel);
        return;
    }
    Purchase(id, {}, shoppingCartId, true, false);
}

// Has to be called before Initialize for the store to notice, because the flag is copied into the
// store's configuration there.
void PaymentManager::EnableWindowsMockBilling() {
    SetWindowsMockBillingEnabled(true);
}

// Makes the store let go of the payment, so call it only once the backend has settled the matter.
// If the store is not ready, nothing happens and the payment remains held.
void PaymentManager::Confirm(StoreProduct& product) {
    if (IsInitialized()) {
        _process.controller->ConfirmPendingPurchase(product);
    }
}

// Payments the store still holds when a reloaded app's manager starts: the manager they were
// delivered to is gone, and the store hands them over again only after its next start.
void PaymentManager::CloseWhatTheStoreHolds() {
    for (auto* product : _process.controller->AllProducts()) {
        // The same test for an unconfirmed payment as in OnFetchSuccess, limited to consumables: a
        // subscription's receipt alone does not show that a close is outstanding.
        if (product->hasReceipt && !product->transactionId.empty() &&
            product->definition.type == ProductType::Consumable) {
            // Each payment gets its own task. The slug and cart of the original purchase are not
            // stored with the product, so these closes go out without them.
            HandlePurchasedProduct(product->definition.storeSpecificId, {}, {}).Forget(kChannel);
        }
    }
}

}  // namespace core::payment
