/*
 * Plays one app store in memory, backed by a JSON file. A purchase request opens a payment sheet,
 * the answer closes it, and a paid or deferred answer creates a payment in _pending; confirming
 * the payment removes it from there and, unless it is a consumable, adds it to _owned. The file is
 * rewritten after each of these changes to the two lists. The listener is called from work posted
 * to the main loop, and that work names a payment by its transaction id and a sheet by its number,
 * then looks it up again, because either may be gone by the time it runs. Purchases need an
 * earlier Initialize whose posted success has already run.
 */
#include "platform/device/services/store/StoreStandIn.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/device/locale/NumberFormatInfo.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/device/services/store/StoreReceipts.h"
#include "platform/engine/PlatformLog.h"
#include "platform/storage/Files.h"

namespace platform::device {
namespace {

using engine::LogLevel;
using engine::PlatformLog;
using nlohmann::json;

// These texts go into the purchases file and ParseType compares against them, so changing one
// makes Load skip the entries that older files hold under the old text.
std::string TypeKey(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "consumable";
        case ProductType::NonConsumable:
            return "nonconsumable";
        case ProductType::Subscription:
            return "subscription";
    }
    // Reached only by a value that no case names; it gives the function a result on that path too.
    return "consumable";
}

// Compares with the output of TypeKey, so reading and writing share one set of texts. A new
// product type has to be added to this list as well, or its entries are written but not read back.
// The match is exact: "Consumable" with a capital gives nullopt.
std::optional<ProductType> ParseType(const std::string& key) {
    for (auto type :
         {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
        if (TypeKey(type) == key) {
            return type;
        }
    }
    return std::nullopt;
}

// Wall-clock time, because the value is stored and put into receipts and must still mean the same
// after a restart; a steady clock would not give that.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Reads the stored payments at once, so that Register can show their receipts and new transaction
// numbers continue from the stored one. Nothing is delivered yet; that waits for Succeed.
StoreStandIn::StoreStandIn(engine::Loop& loop, StoreKind kind,
                           const std::filesystem::path& dataFolder,
                           std::string applicationIdentifier)
    : _main(loop),
      _kind(kind),
      _dataFolder(dataFolder),
      _applicationIdentifier(std::move(applicationIdentifier)) {
    Load();
}

StoreStandIn::~StoreStandIn() = default;

// The kind is part of the name, so stores of different kinds can share one data folder without
// overwriting each other's payments.
std::filesystem::path StoreStandIn::PurchasesFile() const {
    std::string kind(StoreKindName(_kind));
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(kind.begin(), kind.end(), kind.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return _dataFolder / ("store-" + kind + "-purchases.json");
}

// --- Persistence

void StoreStandIn::Load() {
    const storage::Folder folder(_dataFolder);
    const std::string name = PurchasesFile().filename().string();
    std::string text;
    try {
        // A missing file is the normal first run: no warning, empty lists, and numbering starts at
        // 1.
        if (!folder.Exists(name)) {
            return;
        }
        text = folder.ReadText(name);
    } catch (const storage::FileError& e) {
        PlatformLog::Write(LogLevel::Warning,
                           std::string("Store purchases file could not be read: ") + e.what());
        return;
    }
    // The last argument turns parse exceptions off; bad text then gives a discarded value, which
    // the next check catches.
    const json doc = json::parse(text, nullptr, false);
    // The order of the tests matters: operator[] on a const json object needs the key to exist, so
    // contains comes first. A "next" that is negative or written as 3.0 is not an unsigned number
    // and rejects the whole file.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("next") ||
        !doc["next"].is_number_unsigned()) {
        PlatformLog::Write(LogLevel::Warning,
                           "Store purchases file was not valid, starting without payments");
        return;
    }
    // A stored 0 is raised to 1, so transaction numbers start at 1 at the lowest.
    _nextTransaction = std::max<std::uint64_t>(1, doc["next"].get<std::uint64_t>());
    int skipped = 0;
    // Fills one list from the array under the key. A missing key or a value that is not an array
    // leaves the list empty and does not count as skipped.
    const auto read = [&](const char* key, std::vector<Payment>& into) {
        const auto it = doc.find(key);
        if (it == doc.end() || !it->is_array()) {
            return;
        }
        for (const auto& entry : *it) {
            // Gives the text of one field, or nullopt when the entry is no object, lacks the field
            // or holds another type there, so one bad entry cannot throw and stop the load.
            const auto member = [&](const char* field) -> std::optional<std::string> {
                if (!entry.is_object() || !entry.contains(field) || !entry[field].is_string()) {
                    return std::nullopt;
                }
                return entry[field].get<std::string>();
            };
            const auto product = member("product");
            const auto transaction = member("transaction");
            const auto receipt = member("receipt");
            const auto typeKey = member("type");
            const auto type = typeKey ? ParseType(*typeKey) : std::nullopt;
            // The receipt may be empty, but product and transaction may not, since payments are
            // looked up by them. For an entry that is no object the product is already missing, so
            // the test ends before it reaches entry["time"].
            if (!product || product->empty() || !transaction || transaction->empty() || !receipt ||
                !type || !entry.contains("time") || !entry["time"].is_number_integer()) {
                ++skipped;
                continue;
            }
            // Optional, unlike the other fields: a missing or non-boolean "deferred" reads as
            // false.
            const bool deferred = entry.contains("deferred") && entry["deferred"].is_boolean() &&
                                  entry["deferred"].get<bool>();
            into.push_back({*product, *type, *transaction, *receipt,
                            entry["time"].get<std::int64_t>(), deferred});
        }
    };
    read("pending", _pending);
    read("owned", _owned);
    if (skipped > 0) {
        PlatformLog::Write(LogLevel::Warning, "Store purchases file: skipped " +
                                                  std::to_string(skipped) +
                                                  " entries that were not valid");
    }
}

// Writes the complete state each time, including the next transaction number, so that a restart
// does not hand out a used number again.
void StoreStandIn::Save() {
    const auto write = [](const std::vector<Payment>& payments) {
        json list = json::array();
        for (const auto& p : payments) {
            // nlohmann turns a braced list into an object when each element is a pair starting
            // with a string, as here. An element of another shape would make the whole entry an
            // array, which Load would skip.
            list.push_back({{"product", p.productId},
                            {"type", TypeKey(p.type)},
                            {"transaction", p.transactionId},
                            {"receipt", p.receipt},
                            {"time", p.purchaseTimeMs},
                            {"deferred", p.deferred}});
        }
        return list;
    };
    const json doc = {
        {"next", _nextTransaction}, {"pending", write(_pending)}, {"owned", write(_owned)}};
    try {
        storage::Folder(_dataFolder, storage::Folder::Access::OwnerOnly)
            .WriteText(PurchasesFile().filename().string(), doc.dump(1));
    } catch (const storage::FileError& e) {
        // The error ends here, so callers carry on as if the write had worked. Because the next
        // Save writes everything again, a later success also stores what this one missed.
        PlatformLog::Write(LogLevel::Error,
                           std::string("Store purchases could not be stored: ") + e.what());
    }
}

// --- Products

const StoreStandIn::CatalogProduct* StoreStandIn::Catalog(const std::string& id) {
    // The first entry with the id wins: adding a second one for "chips_499" does not change its
    // price.
    for (const auto& entry : _catalog) {
        if (entry.id == id) {
            return &entry;
        }
    }
    // An id the source answers is asked for once, as the answer becomes an entry. An id it does
    // not know is asked for again at the next lookup.
    if (_catalogSource) {
        if (auto entry = _catalogSource(id)) {
            // Overwrites whatever id the source filled in, so that the next lookup finds this
            // entry.
            entry->id = id;
            _catalog.push_back(std::move(*entry));
            // Points into the vector, so it holds only until the next entry is added. Register
            // reads it before that can happen.
            return &_catalog.back();
        }
    }
    return nullptr;
}

// The pointer is into _pending and must be used before that list changes.
StoreStandIn::Payment* StoreStandIn::PendingFor(const std::string& productId) {
    for (auto& payment : _pending) {
        if (payment.productId == productId) {
            return &payment;
        }
    }
    return nullptr;
}

// Creates the product or refreshes the existing one in place, so fetching an id again updates its
// price and title while pointers handed out earlier still reach it.
StoreProduct& StoreStandIn::Register(const ProductDefinition& definition) {
    StoreProduct* product = WithStoreSpecificId(definition.storeSpecificId);
    if (!product) {
        // Held through unique_ptr because the vector moves its elements when it grows; the product
        // itself keeps its address.
        _products.push_back(std::make_unique<StoreProduct>());
        product = _products.back().get();
    }
    product->definition = definition;
    if (const CatalogProduct* entry = Catalog(definition.storeSpecificId)) {
        product->availableToPurchase = true;
        product->metadata.localizedPrice = entry->price;
        product->metadata.isoCurrencyCode = entry->currency;
        product->metadata.localizedTitle = entry->title;
        product->metadata.localizedPriceString =
            entry->priceText.empty() ? NumberFormatter::FormatFixed(
                                           entry->price, 2, NumberFormatInfo::Invariant(), false) +
                                           " " + entry->currency
                                     : entry->priceText;
    } else {
        product->availableToPurchase = false;
        product->metadata = {};
    }
    // A payment the store still holds shows on its product.
    if (const Payment* payment = PendingFor(definition.storeSpecificId)) {
        product->hasReceipt = true;
        product->receipt = payment->receipt;
        product->transactionId = payment->transactionId;
    }
    return *product;
}

// Never comes back empty-handed. A stored payment may name a product the configuration does not
// list, and that product is registered here with one id in both roles. The type is used only in
// that case; a known product keeps its own.
StoreProduct& StoreStandIn::ProductFor(const std::string& productId, ProductType type) {
    if (StoreProduct* product = WithStoreSpecificId(productId)) {
        return *product;
    }
    return Register({productId, productId, type});
}

std::vector<StoreProduct*> StoreStandIn::AllProducts() {
    std::vector<StoreProduct*> all;
    for (auto& product : _products) {
        all.push_back(product.get());
    }
    return all;
}

StoreProduct* StoreStandIn::WithStoreSpecificId(std::string_view storeSpecificId) {
    for (auto& product : _products) {
        if (product->definition.storeSpecificId == storeSpecificId) {
            return product.get();
        }
    }
    return nullptr;
}

// Takes effect at the next Register of the id. A product registered before keeps its old price and
// availability until it is registered again.
void StoreStandIn::AddCatalogProduct(CatalogProduct product) {
    _catalog.push_back(std::move(product));
}

// --- Initialisation

void StoreStandIn::Initialize(IStoreListener& listener, StoreConfiguration configuration) {
    // Counts ignored calls too.
    ++_initializeCalls;
    // After a failure neither flag is set, so Initialize may then be called again.
    if (_initializing || _initialized) {
        PlatformLog::Write(LogLevel::Warning, "Store is already initialised; Initialize ignored");
        return;
    }
    _listener = &listener;
    _configuration = std::move(configuration);
    // Succeed and Fail run only while this flag is set and clear it first, so if several results
    // are posted, the first one counts and the others do nothing.
    _initializing = true;
    switch (_outcome) {
        case InitializationOutcome::Succeed:
            _main.Post([this] { Succeed(); });
            break;
        case InitializationOutcome::Fail:
            // Reason and message are read when the work runs, so a SetInitializationOutcome call
            // made before then still changes them. FailInitialization fixes its own at the call.
            _main.Post([this] { Fail(_failureReason, _failureMessage); });
            break;
        case InitializationOutcome::Hold:
            break;
    }
}

void StoreStandIn::SetInitializationOutcome(InitializationOutcome outcome,
                                            InitializationFailureReason reason,
                                            std::string message) {
    _outcome = outcome;
    _failureReason = reason;
    _failureMessage = std::move(message);
}

void StoreStandIn::FinishInitialization() {
    if (_initializing) {
        _main.Post([this] { Succeed(); });
    }
}

void StoreStandIn::FailInitialization(InitializationFailureReason reason, std::string message) {
    if (_initializing) {
        _main.Post([this, reason, message = std::move(message)] { Fail(reason, message); });
    }
}

void StoreStandIn::Succeed() {
    if (!_initializing) {
        return;
    }
    // The flags change and the products are registered before OnInitialized, so the listener can
    // already look up products and start a purchase inside that call.
    _initializing = false;
    _initialized = true;
    for (const auto& definition : _configuration.products) {
        Register(definition);
    }
    _listener->OnInitialized(*this, *this);
    std::vector<std::string> unconfirmed;
    for (const auto& payment : _pending) {
        unconfirmed.push_back(payment.transactionId);
    }
    // Works on copied ids, because Deliver can remove payments from _pending through Confirm. An
    // id confirmed before its turn is passed over by Deliver.
    _main.Post([this, unconfirmed] {
        for (const auto& id : unconfirmed) {
            Deliver(id);
        }
    });
}

void StoreStandIn::Fail(InitializationFailureReason reason, const std::string& message) {
    if (!_initializing) {
        return;
    }
    _initializing = false;
    _listener->OnInitializeFailed(reason, message);
}

void StoreStandIn::SimulateServiceDisconnectAtInitialize() {
    // The callback is looked up when the work runs, so one that arrives with a later Initialize in
    // the same frame is found; without one nothing happens.
    _main.Post([this] {
        if (_configuration.onServiceDisconnectAtInitialize) {
            _configuration.onServiceDisconnectAtInitialize();
        }
    });
}

void StoreStandIn::SimulateQueryProductDetailsFailed(int retryCount) {
    _main.Post([this, retryCount] {
        if (_configuration.onQueryProductDetailsFailed) {
            _configuration.onQueryProductDetailsFailed(retryCount);
        }
    });
}

// --- Fetching

void StoreStandIn::FetchAdditionalProducts(
    std::vector<ProductDefinition> products, std::function<void()> onSuccess,
    std::function<void(InitializationFailureReason)> onFailure) {
    std::vector<std::string> ids;
    for (const auto& definition : products) {
        ids.push_back(definition.storeSpecificId);
    }
    // Recorded at the call, whether or not the fetch succeeds later.
    _fetchRequests.push_back(ids);
    _main.Post([this, products = std::move(products), onSuccess = std::move(onSuccess),
                onFailure = std::move(onFailure)] {
        // Read when the work runs, not at the call. A store that is not initialised then overrides
        // the set failure with PurchasingUnavailable, and on either failure no product is
        // registered.
        std::optional<InitializationFailureReason> failure = _fetchFailure;
        if (!_initialized) {
            failure = InitializationFailureReason::PurchasingUnavailable;
        }
        if (failure) {
            if (onFailure) {
                onFailure(*failure);
            }
            return;
        }
        for (const auto& definition : products) {
            Register(definition);
        }
        if (onSuccess) {
            onSuccess();
        }
    });
}

// --- Purchases

void StoreStandIn::InitiatePurchase(std::string_view productId) {
    // Copied because the view need not outlive this call, while the id is kept in
    // _purchaseRequests and _sheet.
    const std::string id(productId);
    _purchaseRequests.push_back(id);
    if (!_listener) {
        PlatformLog::Write(LogLevel::Warning,
                           "InitiatePurchase before Initialize: nobody to answer");
        return;
    }
    std::optional<PurchaseFailureReason> failure;
    StoreProduct* product = WithStoreSpecificId(id);
    // The first test that fits decides: an unknown product on an uninitialised store reports
    // PurchasingUnavailable, not ProductUnavailable.
    if (!_initialized) {
        failure = PurchaseFailureReason::PurchasingUnavailable;
    } else if (!product || !product->availableToPurchase) {
        failure = PurchaseFailureReason::ProductUnavailable;
    } else if (_sheet || PendingFor(id)) {
        failure = PurchaseFailureReason::ExistingPurchasePending;
    }
    if (!failure) {
        _sheet = id;
        ++_sheetNumber;
        // Decided when the sheet opens. A standing answer set afterwards does not reach a sheet
        // that opened without one.
        if (_sheetAnswer) {
            _main.Post([this, sheet = _sheetNumber] { AnswerSheet(sheet); });
        }
        return;
    }
    // OnPurchaseFailed needs a product that still exists in the posted work. It is kept apart from
    // _products, so AllProducts does not list it and another request for the id fails as unknown
    // again.
    if (!product) {
        _unknown.push_back(std::make_unique<StoreProduct>());
        _unknown.back()->definition = {id, id, ProductType::Consumable};
        product = _unknown.back().get();
    }
    _main.Post(
        [this, product, reason = *failure] { _listener->OnPurchaseFailed(*product, reason); });
}

void StoreStandIn::AnswerSheetsWith(std::optional<SheetAnswer> answer, SheetObserver onSheet) {
    _sheetAnswer = answer;
    _onSheet = std::move(onSheet);
}

void StoreStandIn::AnswerSheet(std::uint64_t sheet) {
    // The number ties the answer to its sheet: if sheet 1 was answered by hand and sheet 2 is open
    // when the work for sheet 1 runs, 1 differs from 2 and sheet 2 waits for its own answer.
    if (!_sheet || sheet != _sheetNumber || !_sheetAnswer) {
        return;  // answered by the test side, or the standing answer was withdrawn
    }
    // Copied so that the observer sees, and the switch applies, the same answer even if the
    // observer sets another.
    const SheetAnswer answer = *_sheetAnswer;
    ++_sheetsAnswered;
    // Runs while the sheet is still open. If the observer closes it, the call in the switch finds
    // no sheet and does nothing.
    if (_onSheet) {
        _onSheet(ProductFor(*_sheet, ProductType::Consumable), answer);
    }
    switch (answer) {
        case SheetAnswer::Paid:
            CompletePurchase();
            break;
        case SheetAnswer::Deferred:
            CompletePurchase(true);
            break;
        case SheetAnswer::Cancelled:
            CancelPurchase();
            break;
        case SheetAnswer::Declined:
            FailPurchase(PurchaseFailureReason::PaymentDeclined);
            break;
        // The sheet stays open, so further purchases fail with ExistingPurchasePending until it is
        // completed, cancelled or failed.
        case SheetAnswer::None:
            break;
    }
}

bool StoreStandIn::CompletePurchase(bool deferred) {
    if (!_sheet) {
        return false;
    }
    // Takes the id and closes the sheet in one step, so a second answer returns false and cannot
    // create a second payment.
    const std::string id = *std::exchange(_sheet, std::nullopt);
    StoreProduct& product = ProductFor(id, ProductType::Consumable);
    Payment payment;
    payment.productId = id;
    payment.type = product.definition.type;
    // The counter moves on before Save: the first Google Play payment gets
    // "GPA.1000-0000-0000-00001" and the file then stores 2 as "next".
    payment.transactionId = StoreReceipts::TransactionId(_kind, _nextTransaction++);
    payment.purchaseTimeMs = NowMs();
    payment.deferred = deferred;
    // Comes after the other fields because the receipt is built from them.
    payment.receipt = ReceiptOf(payment, product);
    product.hasReceipt = true;
    product.receipt = payment.receipt;
    product.transactionId = payment.transactionId;
    _pending.push_back(payment);
    Save();  // before anyone hears of it: a crash now must not lose the payment
    _main.Post([this, transaction = payment.transactionId] { Deliver(transaction); });
    return true;
}

// Price and currency come from the product as it stands now, the rest from the payment, the store
// and the configuration. It can be called again when a payment changes, as SettleDeferredPayment
// does.
std::string StoreStandIn::ReceiptOf(const Payment& payment, const StoreProduct& product) const {
    ReceiptFields fields;
    fields.store = _kind;
    fields.applicationIdentifier = _applicationIdentifier;
    fields.productId = payment.productId;
    fields.type = payment.type;
    fields.transactionId = payment.transactionId;
    fields.purchaseTimeMs = payment.purchaseTimeMs;
    fields.price = product.metadata.localizedPrice;
    fields.currency = product.metadata.isoCurrencyCode;
    fields.deferred = payment.deferred;
    fields.mockBilling = _configuration.useMockBilling;
    return StoreReceipts::Make(fields);
}

bool StoreStandIn::SettleDeferredPayment() {
    auto it =
        std::find_if(_pending.begin(), _pending.end(), [](const Payment& p) { return p.deferred; });
    if (it == _pending.end()) {
        return false;
    }
    // Cleared before the receipt is built, since ReceiptOf reads it. Transaction id and purchase
    // time stay the same, so the listener meets the same payment again with a new receipt.
    it->deferred = false;
    it->receipt = ReceiptOf(*it, ProductFor(it->productId, it->type));
    Save();
    _main.Post([this, transaction = it->transactionId] { Deliver(transaction); });
    return true;
}

bool StoreStandIn::CancelPurchase() {
    return FailPurchase(PurchaseFailureReason::UserCancelled);
}

// No payment exists yet at this point, so nothing is saved and no transaction number is used up.
bool StoreStandIn::FailPurchase(PurchaseFailureReason reason) {
    if (!_sheet) {
        return false;
    }
    const std::string id = *std::exchange(_sheet, std::nullopt);
    StoreProduct* product = &ProductFor(id, ProductType::Consumable);
    _main.Post([this, product, reason] { _listener->OnPurchaseFailed(*product, reason); });
    return true;
}

void StoreStandIn::Deliver(const std::string& transactionId) {
    auto it = std::find_if(_pending.begin(), _pending.end(),
                           [&](const Payment& p) { return p.transactionId == transactionId; });
    if (it == _pending.end()) {
        return;  // confirmed meanwhile
    }
    // A copy, because the listener may confirm inside ProcessPurchase, which erases the entry that
    // the iterator points to.
    const Payment payment = *it;
    StoreProduct& product = ProductFor(payment.productId, payment.type);
    product.hasReceipt = true;
    product.receipt = payment.receipt;
    product.transactionId = payment.transactionId;
    // If the listener has already confirmed the payment during the call and also answers Complete,
    // Confirm finds nothing and returns.
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
        Confirm(transactionId);
    }
}

void StoreStandIn::ConfirmPendingPurchase(StoreProduct& product) {
    // Checked here for the sake of the warning; Confirm itself stays silent about an unknown id.
    // The payment confirmed is the one whose transaction id the product currently shows.
    const bool known = std::any_of(_pending.begin(), _pending.end(), [&](const Payment& p) {
        return p.transactionId == product.transactionId;
    });
    if (product.transactionId.empty() || !known) {
        PlatformLog::Write(LogLevel::Warning,
                           "ConfirmPendingPurchase: no unconfirmed payment for " +
                               product.definition.storeSpecificId);
        return;
    }
    Confirm(product.transactionId);
}

void StoreStandIn::Confirm(const std::string& transactionId) {
    auto it = std::find_if(_pending.begin(), _pending.end(),
                           [&](const Payment& p) { return p.transactionId == transactionId; });
    if (it == _pending.end()) {
        return;
    }
    // Copied before the erase destroys the entry; the type and product id are still needed below.
    const Payment payment = *it;
    _pending.erase(it);
    if (payment.type != ProductType::Consumable) {
        _owned.push_back(payment);
    }
    // Saved once both lists have changed, so the file does not show a non-consumable as gone from
    // one and not yet in the other.
    Save();
    _confirmed.push_back(transactionId);
    // Only a consumable loses its receipt, and only if the product still shows this transaction;
    // the receipt of another payment stays. Owned products keep theirs.
    if (StoreProduct* product = WithStoreSpecificId(payment.productId);
        product && payment.type == ProductType::Consumable &&
        product->transactionId == transactionId) {
        // Must stay last: called from ConfirmPendingPurchase, transactionId refers to this very
        // product's field, so clearing it earlier would empty the id before it is compared and
        // recorded.
        product->hasReceipt = false;
        product->receipt.clear();
        product->transactionId.clear();
    }
}

void StoreStandIn::RestoreTransactions(std::function<void(bool success)> onDone) {
    _main.Post([this, onDone = std::move(onDone)] {
        // Both flags are read when the work runs, not at the call.
        if (!_restoreSucceeds || !_initialized) {
            if (onDone) {
                onDone(false);
            }
            return;
        }
        if (_kind == StoreKind::AppleAppStore) {
            // Deliver looks only in _pending, so owned payments have to move back there first.
            // With A and B owned, Complete for A returns it to _owned through Confirm, while
            // Pending for B leaves it unconfirmed. The loops use the local copy because both lists
            // change during delivery.
            const std::vector<Payment> owned = std::exchange(_owned, {});
            for (const auto& payment : owned) {
                _pending.push_back(payment);
            }
            Save();
            for (const auto& payment : owned) {
                Deliver(payment.transactionId);
            }
        }
        // Comes after the deliveries, in the same step. True does not mean that something was
        // restored: it is also the answer when nothing was owned.
        if (onDone) {
            onDone(true);
        }
    });
}

std::vector<std::string> StoreStandIn::PendingTransactionIds() const {
    std::vector<std::string> ids;
    for (const auto& payment : _pending) {
        ids.push_back(payment.transactionId);
    }
    return ids;
}

// Lists confirmed payments only. A payment handed out again by RestoreTransactions is missing here
// until it is confirmed once more.
std::vector<std::string> StoreStandIn::OwnedProductIds() const {
    std::vector<std::string> ids;
    for (const auto& payment : _owned) {
        ids.push_back(payment.productId);
    }
    return ids;
}

}  // namespace platform::device
