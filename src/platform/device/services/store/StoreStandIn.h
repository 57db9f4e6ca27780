#pragma once
// StoreStandIn: a deterministic app store for one store kind, driven by tests (and by the
// development client). It sends nothing anywhere; its catalogue and the player's answers at the
// payment sheet come from the test, and it keeps unconfirmed payments in a file so that they
// are delivered again after a restart, as a real store does.
//
//   StoreStandIn store(loop, StoreKind::GooglePlay, files.DataPath(), "com.example.casino");
//   store.AddCatalogProduct({"chips_499", 4.99, "EUR", "5,000 chips"});
//   store.Initialize(manager, config);          // next frame: manager.OnInitialized(...)
//   loop.RunFrame();
//   store.InitiatePurchase("chips_499");         // the payment sheet is open
//   store.CompletePurchase();                    // the player paid: next frame ProcessPurchase
//   loop.RunFrame();
//   // manager answered Pending: the payment stays until
//   store.ConfirmPendingPurchase(*store.WithStoreSpecificId("chips_499"));
//
// Catalogue. Products registered by the configuration or fetched later are available when the
// catalogue has their id (with its price, currency and title); any other id is known but not
// available. The price text is the price with two decimals and the currency code
// ("4.99 EUR") unless the catalogue entry gives one.
//
// Initialisation answers in the next frame: success (the default), or the failure set with
// SetInitializationOutcome; Hold waits for FinishInitialization or FailInitialization. After a
// success every unconfirmed payment is handed to ProcessPurchase again, one frame later.
//
// Purchases. InitiatePurchase opens the payment sheet at once; it fails in the next frame
// (OnPurchaseFailed) when the store is not initialised (PurchasingUnavailable), the product is
// not available (ProductUnavailable), or a sheet is open or an unconfirmed payment of that
// product exists (ExistingPurchasePending). The test then answers with CompletePurchase
// (optionally deferred: a Play Store payment still pending at the bank, "purchaseState" 4),
// CancelPurchase or FailPurchase. SettleDeferredPayment turns the oldest deferred payment into a
// paid one ("purchaseState" 0) and delivers it again. A completed payment is written to the file
// before ProcessPurchase sees it; the answer Complete confirms it, Pending keeps it. Confirmed
// non-consumables and subscriptions are remembered as owned; RestoreTransactions on the Apple
// store hands them to ProcessPurchase again (elsewhere it only answers true).
//
// Standing answer. A run without a test to answer (the development client) sets one answer for
// every sheet, whoever opened it: AnswerSheetsWith(SheetAnswer::Paid, onSheet). Each sheet that
// opens afterwards is shown to onSheet and answered in the dispatch step of a later frame, as
// the player would; None leaves it open. A sheet the test side answered first is left alone.
//
// The file is "store-<kind>-purchases.json" in the data folder (kind as StoreKindName, lower
// case), written through a temporary file and a rename. A file that cannot be read as ours is
// ignored with the warning "Store purchases file was not valid, starting without payments";
// entries that are not valid are skipped. A failed write is logged and the payments stay in
// memory for this run.
//
// Rules: main thread only. Every answer to the listener runs in the dispatch step of a later
// frame. Product pointers stay valid for the life of the store. The log never shows receipts.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/services/internal/MainThread.h"
#include "platform/device/services/store/IStoreService.h"

namespace platform::device {

class StoreStandIn final : public IStoreService, public IStoreController, public IStoreExtensions {
public:
    struct CatalogProduct {
        std::string id;
        double price = 0;
        std::string currency;
        std::string title;
        std::string priceText;  // empty: "<price> <currency>"
    };
    enum class InitializationOutcome { Succeed, Fail, Hold };
    enum class SheetAnswer { Paid, Deferred, Cancelled, Declined, None };
    using SheetObserver = std::function<void(const StoreProduct& product, SheetAnswer answer)>;

    StoreStandIn(engine::Loop& loop, StoreKind kind, const std::filesystem::path& dataFolder,
                 std::string applicationIdentifier);
    ~StoreStandIn() override;

    // --- IStoreService
    StoreKind Kind() const override { return _kind; }
    void Initialize(IStoreListener& listener, StoreConfiguration configuration) override;
    void SetListener(IStoreListener& listener) override { _listener = &listener; }

    // --- IStoreController
    std::vector<StoreProduct*> AllProducts() override;
    StoreProduct* WithStoreSpecificId(std::string_view storeSpecificId) override;
    void FetchAdditionalProducts(
        std::vector<ProductDefinition> products, std::function<void()> onSuccess,
        std::function<void(InitializationFailureReason)> onFailure) override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(StoreProduct& product) override;

    // --- IStoreExtensions
    void RestoreTransactions(std::function<void(bool success)> onDone) override;

    // --- The test's side
    void AddCatalogProduct(CatalogProduct product);
    // Asked for an id that no added entry has; its answer is kept as an entry. Empty: none.
    void SetCatalogSource(
        std::function<std::optional<CatalogProduct>(std::string_view id)> source) {
        _catalogSource = std::move(source);
    }
    void SetInitializationOutcome(
        InitializationOutcome outcome,
        InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable,
        std::string message = {});
    void FinishInitialization();
    void FailInitialization(InitializationFailureReason reason, std::string message);
    void SetFetchFailure(std::optional<InitializationFailureReason> reason) {
        _fetchFailure = reason;
    }
    void SetRestoreSucceeds(bool succeeds) { _restoreSucceeds = succeeds; }
    bool IsPaymentSheetOpen() const { return _sheet.has_value(); }
    // False when no payment sheet is open.
    bool CompletePurchase(bool deferred = false);
    bool CancelPurchase();
    // False when no deferred payment is unconfirmed.
    bool SettleDeferredPayment();
    bool FailPurchase(PurchaseFailureReason reason);
    // Every sheet opened from now on is answered so (see the header); empty: the test answers.
    void AnswerSheetsWith(std::optional<SheetAnswer> answer, SheetObserver onSheet = {});
    void SimulateServiceDisconnectAtInitialize();
    void SimulateQueryProductDetailsFailed(int retryCount);

    // --- What the store was asked and what it holds
    bool IsInitialized() const { return _initialized; }
    int InitializeCalls() const { return _initializeCalls; }
    const StoreConfiguration& Configuration() const { return _configuration; }
    const std::vector<std::string>& PurchaseRequests() const { return _purchaseRequests; }
    const std::vector<std::vector<std::string>>& FetchRequests() const { return _fetchRequests; }
    const std::vector<std::string>& ConfirmedTransactions() const { return _confirmed; }
    // Sheets the standing answer has answered (or, with None, left open).
    int SheetsAnswered() const { return _sheetsAnswered; }
    std::vector<std::string> PendingTransactionIds() const;
    std::vector<std::string> OwnedProductIds() const;
    std::filesystem::path PurchasesFile() const;

private:
    struct Payment {
        std::string productId;
        ProductType type = ProductType::Consumable;
        std::string transactionId;
        std::string receipt;
        std::int64_t purchaseTimeMs = 0;
        bool deferred = false;
    };

    StoreProduct& Register(const ProductDefinition& definition);
    StoreProduct& ProductFor(const std::string& productId, ProductType type);
    const CatalogProduct* Catalog(const std::string& id);
    std::string ReceiptOf(const Payment& payment, const StoreProduct& product) const;
    Payment* PendingFor(const std::string& productId);
    void Succeed();
    void Fail(InitializationFailureReason reason, const std::string& message);
    void AnswerSheet(std::uint64_t sheet);
    void Deliver(const std::string& transactionId);
    void Confirm(const std::string& transactionId);
    void Load();
    void Save();

    internal::MainThread _main;
    StoreKind _kind;
    std::filesystem::path _dataFolder;
    std::string _applicationIdentifier;
    IStoreListener* _listener = nullptr;
    StoreConfiguration _configuration;
    InitializationOutcome _outcome = InitializationOutcome::Succeed;
    InitializationFailureReason _failureReason = InitializationFailureReason::PurchasingUnavailable;
    std::string _failureMessage;
    bool _initializing = false;
    bool _initialized = false;
    int _initializeCalls = 0;
    std::optional<InitializationFailureReason> _fetchFailure;
    bool _restoreSucceeds = true;
    std::optional<std::string> _sheet;
    std::uint64_t _sheetNumber = 0;  // counts opened sheets, so a late answer finds its own
    std::optional<SheetAnswer> _sheetAnswer;
    SheetObserver _onSheet;
    int _sheetsAnswered = 0;
    std::vector<CatalogProduct> _catalog;
    std::function<std::optional<CatalogProduct>(std::string_view id)> _catalogSource;
    std::vector<std::unique_ptr<StoreProduct>> _products;
    std::vector<std::unique_ptr<StoreProduct>> _unknown;
    std::vector<Payment> _pending;
    std::vector<Payment> _owned;
    std::uint64_t _nextTransaction = 1;
    std::vector<std::string> _purchaseRequests;
    std::vector<std::vector<std::string>> _fetchRequests;
    std::vector<std::string> _confirmed;
};

}  // namespace platform::device
