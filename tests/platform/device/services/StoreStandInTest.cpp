#include "platform/device/services/store/StoreStandIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/device/DeviceTestSupport.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "support/CasePrinter.h"

namespace platform::device {
namespace {

using nlohmann::json;
using testing::LogCapture;
using testing::TempFolder;

// Answers as the test says and writes down what the store told it.
class RecordingListener : public IStoreListener {
public:
    // Pending leaves the payment open until ConfirmPendingPurchase; Complete confirms it without a
    // further call.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    std::vector<std::string> journal;
    // Holds addresses of products that the store passed in, not copies. After a store is destroyed
    // its entries must not be read, so tests copy a transaction id out first or look only at the
    // entry from the current store.
    std::vector<StoreProduct*> processed;
    IStoreController* controller = nullptr;

    void OnInitialized(IStoreController& c, IStoreExtensions&) override {
        controller = &c;
        journal.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason,
                            const std::string& message) override {
        journal.push_back("init failed " + std::string(InitializationFailureReasonName(reason)) +
                          " " + message);
    }
    // The journal line has the product id and transaction id, for example "process chips_499
    // GPA.1000-0000-0000-00001", so tests can tell a repeated delivery from a new payment.
    PurchaseProcessingResult ProcessPurchase(StoreProduct& product) override {
        processed.push_back(&product);
        journal.push_back("process " + product.definition.id + " " + product.transactionId);
        return answer;
    }
    void OnPurchaseFailed(StoreProduct& product, PurchaseFailureReason reason) override {
        journal.push_back("failed " + product.definition.id + " " +
                          std::string(PurchaseFailureReasonName(reason)));
    }
};

// The loop is built on the clock, so the clock is declared first. The folder and listener belong
// to the fixture and outlive the stores, which the tests create as locals; that lets several
// stores in turn share one purchases file and one journal.
class StoreTest : public ::testing::Test {
protected:
    TempFolder data;
    LogCapture log;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    RecordingListener listener;

    // Each call uses the same data folder, so a second store reads what the first one left there.
    // The catalogue is what the store could sell; chips_999 is in it but not in Config(), which
    // leaves it for the fetch test.
    std::unique_ptr<StoreStandIn> MakeStore(StoreKind kind = StoreKind::GooglePlay) {
        auto store = std::make_unique<StoreStandIn>(loop, kind, data.Path(), "com.example.casino");
        store->AddCatalogProduct({"chips_499", 4.99, "EUR", "5,000 chips", "4,99 €"});
        store->AddCatalogProduct({"chips_999", 9.99, "EUR", "12,000 chips", ""});
        store->AddCatalogProduct({"vip_monthly", 19.99, "EUR", "VIP", ""});
        return store;
    }

    // Asks for two of the three catalogue products, one of each type the tests need: chips_499 can
    // be bought again once confirmed, while vip_monthly stays owned after confirmation.
    StoreConfiguration Config() {
        StoreConfiguration config;
        config.products = {{"chips_499", "chips_499", ProductType::Consumable},
                           {"vip_monthly", "vip_monthly", ProductType::Subscription}};
        return config;
    }

    // Runs two frames so that both the initialisation answer and payments left from an earlier
    // store have reached the listener on return. ASSERT_TRUE in a helper only leaves the helper,
    // so the calling test carries on after a failure here.
    void StartStore(StoreStandIn& store) {
        store.Initialize(listener, Config());
        loop.RunFrames(2);
        ASSERT_TRUE(store.IsInitialized());
    }

    std::vector<std::string> TakeJournal() { return std::exchange(listener.journal, {}); }

    // Both words occur in a Google Play receipt, as the receipt's payload key and the start of its
    // transaction id, so finding either in the log means that receipt data was written there.
    void ExpectNoReceiptInLog() {
        EXPECT_FALSE(log.Contains("Payload")) << ::testing::PrintToString(log.Texts());
        EXPECT_FALSE(log.Contains("GPA.")) << ::testing::PrintToString(log.Texts());
    }
};

TEST_F(StoreTest, InitialisesInALaterFrameWithTheCatalogue) {
    auto store = MakeStore();
    store->Initialize(listener, Config());
    EXPECT_TRUE(TakeJournal().empty()) << "the store never answers inside the call";
    loop.RunFrame();
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"initialized"});
    StoreProduct* chips = store->WithStoreSpecificId("chips_499");
    ASSERT_NE(chips, nullptr);
    EXPECT_TRUE(chips->availableToPurchase);
    EXPECT_EQ(chips->metadata.localizedPrice, 4.99);
    EXPECT_EQ(chips->metadata.isoCurrencyCode, "EUR");
    EXPECT_EQ(chips->metadata.localizedPriceString, "4,99 €");
    // For this product the text is made from price and currency code, whereas chips_499 shows the
    // catalogue's own "4,99 €".
    EXPECT_EQ(store->WithStoreSpecificId("vip_monthly")->metadata.localizedPriceString,
              "19.99 EUR");
    EXPECT_FALSE(chips->hasReceipt);
    EXPECT_EQ(store->AllProducts().size(), 2u);
}

TEST_F(StoreTest, InitialisationCanFailOrWait) {
    auto failing = MakeStore();
    failing->SetInitializationOutcome(StoreStandIn::InitializationOutcome::Fail,
                                      InitializationFailureReason::AppNotKnown, "no such app");
    failing->Initialize(listener, Config());
    loop.RunFrame();
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"init failed AppNotKnown no such app"});
    EXPECT_FALSE(failing->IsInitialized());

    auto holding = MakeStore(StoreKind::Amazon);
    // Hold leaves Initialize unanswered, here through five frames, until FinishInitialization;
    // even then the answer is read only after another frame.
    holding->SetInitializationOutcome(StoreStandIn::InitializationOutcome::Hold);
    holding->Initialize(listener, Config());
    loop.RunFrames(5);
    EXPECT_TRUE(TakeJournal().empty());
    holding->FinishInitialization();
    loop.RunFrame();
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"initialized"});
}

TEST_F(StoreTest, PendingPurchaseIsDeliveredAgainAfterARestartUntilConfirmed) {
    std::string transaction;
    {
        auto store = MakeStore();
        StartStore(*store);
        TakeJournal();
        store->InitiatePurchase("chips_499");
        EXPECT_TRUE(store->IsPaymentSheetOpen());
        ASSERT_TRUE(store->CompletePurchase());
        loop.RunFrame();
        ASSERT_EQ(listener.processed.size(), 1u);
        // Copied as a string because the product disappears with the store at the end of the
        // block.
        transaction = listener.processed[0]->transactionId;
        EXPECT_EQ(transaction, "GPA.1000-0000-0000-00001");
        EXPECT_TRUE(listener.processed[0]->hasReceipt);
        EXPECT_EQ(store->PendingTransactionIds(), std::vector<std::string>{transaction});
        // Receipts and signatures: readable by the owner only, whatever the umask.
        EXPECT_EQ(std::filesystem::status(store->PurchasesFile()).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // Two rounds show that delivery alone does not use up the payment: the listener answers
    // Pending each time, so the next store delivers the same transaction again.
    for (int restart = 0; restart < 2; ++restart) {
        listener.processed.clear();
        TakeJournal();
        auto store = MakeStore();
        StartStore(*store);
        EXPECT_EQ(TakeJournal(),
                  (std::vector<std::string>{"initialized", "process chips_499 " + transaction}))
            << "restart " << restart;
        StoreProduct* product = store->WithStoreSpecificId("chips_499");
        EXPECT_TRUE(product->hasReceipt);
        EXPECT_EQ(product->transactionId, transaction);
        // A product with an unconfirmed payment cannot be bought again: no sheet opens, and the
        // refusal reaches the listener in the next frame.
        store->InitiatePurchase("chips_499");
        EXPECT_FALSE(store->IsPaymentSheetOpen()) << "an unconfirmed payment blocks a new one";
        loop.RunFrame();
        EXPECT_EQ(TakeJournal(),
                  std::vector<std::string>{"failed chips_499 ExistingPurchasePending"});
    }
    {
        auto store = MakeStore();
        StartStore(*store);
        // Confirming clears the receipt from the product and ends the redelivery, which is why the
        // store made after this block reports only its initialisation.
        store->ConfirmPendingPurchase(*store->WithStoreSpecificId("chips_499"));
        EXPECT_EQ(store->ConfirmedTransactions(), std::vector<std::string>{transaction});
        EXPECT_FALSE(store->WithStoreSpecificId("chips_499")->hasReceipt);
    }
    TakeJournal();
    auto store = MakeStore();
    StartStore(*store);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"initialized"}) << "confirmed: never again";
    store->InitiatePurchase("chips_499");
    ASSERT_TRUE(store->CompletePurchase());
    loop.RunFrame();
    // The counter outlives the store object: the first payment had number 00001, so this one gets
    // 00002 although another store made it.
    EXPECT_EQ(listener.processed.back()->transactionId, "GPA.1000-0000-0000-00002")
        << "transaction numbers go on after a restart";
    ExpectNoReceiptInLog();
}

TEST_F(StoreTest, AnswerCompleteConfirmsAtOnce) {
    // No confirm call follows in this test: the answer alone moves the transaction from pending to
    // confirmed, and the next store has nothing to deliver.
    listener.answer = PurchaseProcessingResult::Complete;
    {
        auto store = MakeStore();
        StartStore(*store);
        store->InitiatePurchase("chips_499");
        store->CompletePurchase();
        loop.RunFrame();
        EXPECT_TRUE(store->PendingTransactionIds().empty());
        EXPECT_EQ(store->ConfirmedTransactions().size(), 1u);
    }
    TakeJournal();
    auto store = MakeStore();
    StartStore(*store);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"initialized"});
}

struct FailureCase {
    const char* name;
    std::function<void(StoreStandIn&)> act;
    std::string expected;
};

using testsupport::PrintTo;

// WithParamInterface is added to StoreTest because TestWithParam would bring in a second
// ::testing::Test base.
class StorePurchaseFailure : public StoreTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StorePurchaseFailure, ReportsTheReasonInALaterFrame) {
    auto store = MakeStore();
    store->Initialize(listener, Config());
    // Wrapping the name in std::string compares the characters; two const char pointers would
    // compare addresses. Skipping the frame leaves Initialize unanswered, so the purchase meets a
    // store that is not ready.
    if (std::string(GetParam().name) != "NotInitialised") {
        loop.RunFrame();
    }
    TakeJournal();
    GetParam().act(*store);
    EXPECT_TRUE(TakeJournal().empty());
    loop.RunFrame();
    const auto journal = TakeJournal();
    // Only the last line counts, because in the NotInitialised case the same frame can also
    // deliver the answer to Initialize.
    EXPECT_EQ(journal.back(), GetParam().expected);
    EXPECT_TRUE(store->PendingTransactionIds().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Services, StorePurchaseFailure,
    ::testing::Values(FailureCase{"Cancelled",
                                  [](StoreStandIn& s) {
                                      s.InitiatePurchase("chips_499");
                                      s.CancelPurchase();
                                  },
                                  "failed chips_499 UserCancelled"},
                      FailureCase{"Declined",
                                  [](StoreStandIn& s) {
                                      s.InitiatePurchase("chips_499");
                                      s.FailPurchase(PurchaseFailureReason::PaymentDeclined);
                                  },
                                  "failed chips_499 PaymentDeclined"},
                      FailureCase{"NotInitialised",
                                  [](StoreStandIn& s) { s.InitiatePurchase("chips_499"); },
                                  "failed chips_499 PurchasingUnavailable"},
                      FailureCase{"UnknownProduct",
                                  [](StoreStandIn& s) { s.InitiatePurchase("gold_bar"); },
                                  "failed gold_bar ProductUnavailable"},
                      FailureCase{"SecondSheet",
                                  [](StoreStandIn& s) {
                                      s.InitiatePurchase("chips_499");
                                      s.InitiatePurchase("vip_monthly");
                                  },
                                  "failed vip_monthly ExistingPurchasePending"}),
    [](const auto& param) { return std::string(param.param.name); });

struct StandingCase {
    const char* name;
    StoreStandIn::SheetAnswer answer;
    const char* journal;  // the listener's last line starts so; empty: nothing heard
    bool sheetOpen;
};

class StoreStandingAnswer : public StoreTest, public ::testing::WithParamInterface<StandingCase> {};

TEST_P(StoreStandingAnswer, AnswersEverySheetInALaterFrame) {
    auto store = MakeStore();
    StartStore(*store);
    TakeJournal();
    std::vector<std::string> shown;
    store->AnswerSheetsWith(GetParam().answer, [&](const StoreProduct& product, auto) {
        shown.push_back(product.definition.storeSpecificId + " " +
                        product.metadata.localizedPriceString);
    });
    for (const char* id : {"chips_499", "vip_monthly"}) {
        if (store->IsPaymentSheetOpen()) {
            break;  // None keeps the first sheet open
        }
        store->InitiatePurchase(id);
        EXPECT_TRUE(store->IsPaymentSheetOpen()) << "answered inside the call";
        loop.RunFrames(2);
        const auto journal = TakeJournal();
        const std::string expected = std::string(GetParam().journal) + " " + id;
        if (*GetParam().journal == '\0') {
            EXPECT_TRUE(journal.empty());
        } else {
            ASSERT_FALSE(journal.empty()) << id;
            // rfind with position 0 tests for a prefix: the line must begin with "process
            // chips_499", for example, while the transaction id or failure reason after it is left
            // open.
            EXPECT_EQ(journal.back().rfind(expected, 0), 0u) << journal.back();
        }
        EXPECT_EQ(store->IsPaymentSheetOpen(), GetParam().sheetOpen);
        if (!listener.processed.empty()) {
            // A paid product is left pending by the listener's default answer, so it is confirmed
            // here before the next one is bought. In the failing and unanswered cases processed is
            // empty and nothing is confirmed.
            store->ConfirmPendingPurchase(*listener.processed.back());
        }
    }
    const std::vector<std::string> all = {"chips_499 4,99 €", "vip_monthly 19.99 EUR"};
    EXPECT_EQ(shown, GetParam().sheetOpen ? std::vector<std::string>{all[0]} : all);
    EXPECT_EQ(store->SheetsAnswered(), static_cast<int>(shown.size()));
    ExpectNoReceiptInLog();
}

INSTANTIATE_TEST_SUITE_P(
    Services, StoreStandingAnswer,
    ::testing::Values(
        StandingCase{"Paid", StoreStandIn::SheetAnswer::Paid, "process", false},
        StandingCase{"Deferred", StoreStandIn::SheetAnswer::Deferred, "process", false},
        StandingCase{"Cancelled", StoreStandIn::SheetAnswer::Cancelled, "failed", false},
        StandingCase{"Declined", StoreStandIn::SheetAnswer::Declined, "failed", false},
        StandingCase{"None", StoreStandIn::SheetAnswer::None, "", true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoreTest, StandingAnswerLeavesASheetTheTestAnsweredFirst) {
    listener.answer = PurchaseProcessingResult::Complete;
    auto store = MakeStore();
    StartStore(*store);
    TakeJournal();
    store->AnswerSheetsWith(StoreStandIn::SheetAnswer::Paid);
    store->InitiatePurchase("chips_499");
    // The test answers the first sheet itself, so the standing answer due for it must lapse and
    // not fall on the second sheet as an extra one: vip_monthly is processed once and
    // SheetsAnswered is 1.
    store->CancelPurchase();
    store->InitiatePurchase("vip_monthly");  // a new sheet before the first one's answer is due
    loop.RunFrames(2);
    const auto journal = TakeJournal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "failed chips_499 UserCancelled");
    EXPECT_EQ(journal[1].rfind("process vip_monthly ", 0), 0u) << journal[1];
    EXPECT_EQ(store->SheetsAnswered(), 1);

    store->InitiatePurchase("chips_499");
    // Withdrawing takes effect even for a sheet already open, so two frames bring no journal line
    // and the sheet stays.
    store->AnswerSheetsWith(std::nullopt);
    loop.RunFrames(2);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(store->IsPaymentSheetOpen()) << "a withdrawn answer answers nothing";
}

TEST_F(StoreTest, FetchesFurtherProducts) {
    auto store = MakeStore();
    std::vector<std::string> results;
    // Fetching needs an initialised store; before that the failure callback is told
    // PurchasingUnavailable.
    store->FetchAdditionalProducts(
        {{"chips_999", "chips_999", ProductType::Consumable}}, [&] { results.push_back("ok"); },
        [&](InitializationFailureReason r) {
            results.push_back(std::string(InitializationFailureReasonName(r)));
        });
    loop.RunFrame();
    EXPECT_EQ(results, std::vector<std::string>{"PurchasingUnavailable"}) << "not initialised yet";

    StartStore(*store);
    // gold_bar is not in the catalogue, yet the fetch succeeds: the product is listed but marked
    // as not available, so callers must check the flag and not just the pointer.
    store->FetchAdditionalProducts({{"chips_999", "chips_999", ProductType::Consumable},
                                    {"gold_bar", "gold_bar", ProductType::Consumable}},
                                   [&] { results.push_back("ok"); }, {});
    loop.RunFrame();
    EXPECT_EQ(results.back(), "ok");
    EXPECT_TRUE(store->WithStoreSpecificId("chips_999")->availableToPurchase);
    ASSERT_NE(store->WithStoreSpecificId("gold_bar"), nullptr);
    EXPECT_FALSE(store->WithStoreSpecificId("gold_bar")->availableToPurchase);

    store->SetFetchFailure(InitializationFailureReason::NoProductsAvailable);
    store->FetchAdditionalProducts(
        {{"chips_999", "chips_999", ProductType::Consumable}}, {},
        [&](InitializationFailureReason r) {
            results.push_back(std::string(InitializationFailureReasonName(r)));
        });
    loop.RunFrame();
    EXPECT_EQ(results.back(), "NoProductsAvailable");
    EXPECT_EQ(store->FetchRequests().size(), 3u);
}

struct ReceiptCase {
    StoreKind kind;
    const char* storeName;
    const char* transactionId;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be shown as raw bytes.
void PrintTo(const ReceiptCase& c, std::ostream* os) {
    *os << c.storeName;
}

class StoreReceiptLayout : public StoreTest, public ::testing::WithParamInterface<ReceiptCase> {};

TEST_P(StoreReceiptLayout, HoldsStoreTransactionAndPayload) {
    auto store = MakeStore(GetParam().kind);
    StartStore(*store);
    store->InitiatePurchase("chips_499");
    store->CompletePurchase();
    loop.RunFrame();
    ASSERT_EQ(listener.processed.size(), 1u);
    const StoreProduct& product = *listener.processed[0];
    // The receipt is a JSON object in text form with the same three keys for each store; the
    // Payload is itself a string whose layout depends on the store, hence the switch.
    const json receipt = json::parse(product.receipt);
    EXPECT_EQ(receipt["Store"], GetParam().storeName);
    EXPECT_EQ(receipt["TransactionID"], GetParam().transactionId);
    EXPECT_EQ(product.transactionId, GetParam().transactionId);
    const std::string payload = receipt["Payload"].get<std::string>();
    switch (GetParam().kind) {
        case StoreKind::GooglePlay: {
            const json p = json::parse(payload);
            // Google Play nests once more: the payload's json member is again text, so the
            // purchase data needs a third parse.
            const json purchase = json::parse(p["json"].get<std::string>());
            EXPECT_EQ(purchase["productId"], "chips_499");
            EXPECT_EQ(purchase["packageName"], "com.example.casino");
            EXPECT_EQ(purchase["purchaseState"], 0);
            EXPECT_FALSE(p["signature"].get<std::string>().empty());
            break;
        }
        case StoreKind::Amazon: {
            const json p = json::parse(payload);
            EXPECT_EQ(p["receiptId"], GetParam().transactionId);
            EXPECT_EQ(p["isSandbox"], true);
            EXPECT_TRUE(p["userId"].is_string());
            break;
        }
        case StoreKind::AppleAppStore:
            // Checks only that each character belongs to the Base64 alphabet; the content is not
            // decoded.
            EXPECT_EQ(payload.find_first_not_of(
                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                      std::string::npos);
            break;
        case StoreKind::Microsoft:
            EXPECT_EQ(payload.rfind("<Receipt Version=\"2.0\"", 0), 0u);
            EXPECT_NE(payload.find("ProductId=\"chips_499\""), std::string::npos);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Services, StoreReceiptLayout,
    ::testing::Values(ReceiptCase{StoreKind::GooglePlay, "GooglePlay", "GPA.1000-0000-0000-00001"},
                      ReceiptCase{StoreKind::AppleAppStore, "AppleAppStore", "100000000000001"},
                      ReceiptCase{StoreKind::Amazon, "AmazonAppStore", "amzn1.rid.000000000001"},
                      ReceiptCase{StoreKind::Microsoft, "MicrosoftStore",
                                  "00000000-0000-4000-8000-000000000001"}));

TEST_F(StoreTest, DeferredPlayPaymentCarriesPurchaseStateFour) {
    auto store = MakeStore();
    StartStore(*store);
    store->InitiatePurchase("chips_499");
    // The argument true makes the payment a deferred one: the purchase reaches the listener all
    // the same, but with purchaseState 4 where a normal payment has 0.
    store->CompletePurchase(true);
    loop.RunFrame();
    const json receipt = json::parse(listener.processed.at(0)->receipt);
    const json purchase =
        json::parse(json::parse(receipt["Payload"].get<std::string>())["json"].get<std::string>());
    EXPECT_EQ(purchase["purchaseState"], 4);
}

TEST_F(StoreTest, ASettledDeferredPaymentIsDeliveredAgainAsPaidAlsoAfterARestart) {
    // Unwraps the three layers of a Google Play receipt: the receipt, its Payload and the json
    // text inside that, where the state is found.
    const auto stateOf = [](const std::string& receiptText) {
        const json receipt = json::parse(receiptText);
        return json::parse(json::parse(receipt["Payload"].get<std::string>())["json"]
                               .get<std::string>())["purchaseState"]
            .get<int>();
    };
    {
        auto store = MakeStore();
        StartStore(*store);
        EXPECT_FALSE(store->SettleDeferredPayment()) << "nothing deferred yet";
        store->InitiatePurchase("chips_499");
        store->CompletePurchase(true);
        loop.RunFrame();
    }
    auto store = MakeStore();  // the device restarted with the payment still at the bank
    StartStore(*store);
    loop.RunFrame();
    // One delivery came from the first store and one from the second. Entry 0 points to a product
    // of the destroyed store, so only back() is read.
    ASSERT_EQ(listener.processed.size(), 2u);
    EXPECT_EQ(stateOf(listener.processed.back()->receipt), 4);
    const std::string transaction = listener.processed.back()->transactionId;

    // Settling delivers the same transaction again with the state changed from 4 to 0. It does not
    // confirm the payment, which stays pending; a second settle finds nothing deferred and returns
    // false.
    ASSERT_TRUE(store->SettleDeferredPayment());
    loop.RunFrame();
    ASSERT_EQ(listener.processed.size(), 3u);
    EXPECT_EQ(listener.processed.back()->transactionId, transaction);
    EXPECT_EQ(stateOf(listener.processed.back()->receipt), 0);
    EXPECT_FALSE(store->SettleDeferredPayment());
    EXPECT_EQ(store->PendingTransactionIds(), std::vector<std::string>{transaction});
}

TEST_F(StoreTest, TheCatalogueSourceAnswersForIdsNotAdded) {
    auto store = MakeStore();
    // The source is asked for ids that were not added by AddCatalogProduct; nullopt means unknown,
    // and the product is then listed as not available.
    store->SetCatalogSource([](std::string_view id) -> std::optional<StoreStandIn::CatalogProduct> {
        if (id != "offer_299_playstore") {
            return std::nullopt;
        }
        return StoreStandIn::CatalogProduct{"", 2.99, "EUR", "1,000,000 chips", ""};
    });
    StartStore(*store);
    store->FetchAdditionalProducts(
        {{"offer_299_playstore", "offer_299_playstore", ProductType::Consumable},
         {"offer_1_playstore", "offer_1_playstore", ProductType::Consumable}},
        {}, {});
    loop.RunFrame();
    const auto* sold = store->WithStoreSpecificId("offer_299_playstore");
    ASSERT_NE(sold, nullptr);
    EXPECT_TRUE(sold->availableToPurchase);
    EXPECT_EQ(sold->metadata.localizedPriceString, "2.99 EUR");
    ASSERT_NE(store->WithStoreSpecificId("offer_1_playstore"), nullptr);
    EXPECT_FALSE(store->WithStoreSpecificId("offer_1_playstore")->availableToPurchase);
}

TEST_F(StoreTest, AppleRestoreDeliversOwnedSubscriptions) {
    // Confirmed at once so that nothing is pending; the later delivery can then only come from the
    // restore.
    listener.answer = PurchaseProcessingResult::Complete;
    auto store = MakeStore(StoreKind::AppleAppStore);
    StartStore(*store);
    store->InitiatePurchase("vip_monthly");
    store->CompletePurchase();
    loop.RunFrame();
    EXPECT_EQ(store->OwnedProductIds(), std::vector<std::string>{"vip_monthly"});
    TakeJournal();
    std::vector<bool> done;
    store->RestoreTransactions([&](bool ok) { done.push_back(ok); });
    loop.RunFrame();
    // The restored subscription keeps the transaction id of its purchase instead of getting a new
    // one.
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"process vip_monthly 100000000000001"});
    EXPECT_EQ(done, std::vector<bool>{true});
    store->SetRestoreSucceeds(false);
    store->RestoreTransactions([&](bool ok) { done.push_back(ok); });
    loop.RunFrame();
    EXPECT_EQ(done, (std::vector<bool>{true, false}));
}

TEST_F(StoreTest, DamagedPurchasesFileStartsEmpty) {
    {
        auto store = MakeStore();
        // This store only serves to name the file. The temporary stream closes at the end of the
        // statement, so the text is written before the next store reads it.
        std::ofstream(store->PurchasesFile()) << "{not json";
    }
    auto store = MakeStore();
    EXPECT_TRUE(log.Contains("Store purchases file was not valid, starting without payments"));
    StartStore(*store);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"initialized"});

    // The first entry has only a product and is skipped, the second is complete and kept, so one
    // bad entry does not lose the other payment.
    std::ofstream(store->PurchasesFile())
        << R"({"next":7,"pending":[{"product":"chips_499"},{"product":"chips_499","type":"consumable","transaction":"T7","receipt":"{}","time":1}]})";
    auto again = MakeStore();
    EXPECT_EQ(again->PendingTransactionIds(), std::vector<std::string>{"T7"});
    EXPECT_TRUE(log.Contains("skipped 1 entries"));
}

TEST_F(StoreTest, PlayStoreHooksReachTheConfiguration) {
    auto store = MakeStore();
    std::vector<std::string> heard;
    // The hooks have to be set before Initialize, because the configuration is moved into that
    // call.
    StoreConfiguration config = Config();
    config.onServiceDisconnectAtInitialize = [&] { heard.push_back("disconnect"); };
    config.onQueryProductDetailsFailed = [&](int n) {
        heard.push_back("query " + std::to_string(n));
    };
    store->Initialize(listener, std::move(config));
    store->SimulateServiceDisconnectAtInitialize();
    store->SimulateQueryProductDetailsFailed(3);
    EXPECT_TRUE(heard.empty());
    loop.RunFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"disconnect", "query 3"}));
}

}  // namespace
}  // namespace platform::device
