// The purchase manager on the manual clock: store initialisation, product loading with its
// queue, the guards of a purchase, a paid purchase end to end and what survives a reload.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>
#include <stdexcept>

#include "core/network/requests/purchase/PurchaseCloseRequests.h"
#include "core/payment/PaymentFixture.h"
#include "core/payment/PaymentTracking.h"

namespace paymenttest {
namespace {

using platform::device::InitializationFailureReason;
using platform::device::ProductType;

std::string Parameter(const PaymentKpi& kpi, const std::string& name) {
    for (const auto& [key, value] : kpi.parameters) {
        if (key == name) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                return *text;
            }
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                return std::to_string(*number);
            }
            return std::to_string(std::get<double>(value));
        }
    }
    return "<none>";
}

// Uses no fixture, because PaymentTest would fill the very hooks whose absence is tested here. The
// whole vector is compared, so the order of the names counts too.
TEST(PaymentHooksTest, EachHookLeftEmptyIsNamed) {
    using core::payment::PaymentManager;
    EXPECT_EQ(
        PaymentManager::Services{}.Unset(),
        (std::vector<std::string>{
            "PaymentManager.Services.store", "PaymentManager.Services.settings",
            "PaymentManager.Services.now", "PaymentManager.Services.reconnectSocket",
            "PaymentManager.Services.showPurchaseResult", "PaymentManager.Services.reloadClusters",
            "PaymentManager.Services.whenSessionReady"}));
    PaymentManager::Services some;
    some.now = [] { return std::chrono::system_clock::time_point{}; };
    some.reloadClusters = [] {};
    // Seven hooks less the two just set leaves five.
    EXPECT_EQ(some.Unset().size(), 5u);

    // These hooks are static, so they are emptied before the check and once more at the end, to
    // leave nothing behind for other tests.
    core::payment::PaymentTracking::SetHook({});
    core::network::PurchaseCloseRequest::SetSessionRefresh({});
    EXPECT_EQ(core::payment::PaymentTracking::Unset(),
              std::vector<std::string>{"PaymentTracking.hook"});
    EXPECT_EQ(core::network::PurchaseCloseRequest::Unset(),
              std::vector<std::string>{"PurchaseCloseRequest.sessionRefresh"});
    core::payment::PaymentTracking::SetHook([](const core::payment::PaymentKpi&) {});
    core::network::PurchaseCloseRequest::SetSessionRefresh([] {});
    EXPECT_TRUE(core::payment::PaymentTracking::Unset().empty());
    EXPECT_TRUE(core::network::PurchaseCloseRequest::Unset().empty());
    core::payment::PaymentTracking::SetHook({});
    core::network::PurchaseCloseRequest::SetSessionRefresh({});
}

TEST_F(PaymentTest, InitialisationRegistersTwoProductsStoresItsTimeAndRestores) {
    // The stored time is written in local time, so the zone is fixed for "14:05" to hold on any
    // machine. The C library takes up the changed variable with tzset, and the setting stays for
    // the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    std::vector<std::string> order;
    // Built by hand instead of with StartManager, so that the handler is subscribed and the
    // initialising state is seen before the first frame runs.
    manager = std::make_unique<PaymentManager>(Services());
    manager->Initialized.Subscribe([&] { order.push_back("Initialized"); });
    EXPECT_TRUE(PaymentManager::IsInitializing());
    loop.RunFrames(3);

    ASSERT_TRUE(PaymentManager::IsInitialized());
    EXPECT_FALSE(PaymentManager::IsInitializing());
    const auto& products = store->Configuration().products;
    // Start-up registers just these two products; the 499 and 999 offers become known through a
    // later load.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].id, "offer_299_playstore");
    EXPECT_EQ(products[0].type, ProductType::Consumable);
    EXPECT_EQ(products[1].id, "daily_login_bonus_chips_medium");
    EXPECT_EQ(products[1].type, ProductType::Subscription);
    EXPECT_EQ(settings.GetString("payment_initialized"), "31.12.2023 14:05");
    EXPECT_EQ(TrackedEvents(), std::vector<std::string>{"PaymentControllerInitialized"});
    EXPECT_EQ(order, std::vector<std::string>{"Initialized"});
    const auto initialised =
        std::find(crumbs.begin(), crumbs.end(), "Payment Controller initialized successful!");
    const auto restored = std::find(crumbs.begin(), crumbs.end(),
                                    "Successfully restored products (if there were any)");
    // Both crumbs must be found before their order means anything: a missing second one would be
    // the end iterator and still compare as later.
    ASSERT_NE(initialised, crumbs.end());
    ASSERT_NE(restored, crumbs.end());
    EXPECT_LT(initialised, restored);

    // A reloaded app's manager finds the store ready and does not initialise again.
    StartManager();
    EXPECT_TRUE(
        Crumb("PaymentManager Constructor skipped! IsInitialized: True, IsInitializing: "
              "False"));
    // Still 1 after two managers, because the second one found the static state already
    // initialised.
    EXPECT_EQ(store->InitializeCalls(), 1);
}

TEST_F(PaymentTest, InitializedReachesOnceAHandlerThatRemovesItself) {
    manager = std::make_unique<PaymentManager>(Services());
    int calls = 0;
    // The handler needs its own token, which exists only once Subscribe has returned. A shared
    // token that is filled in afterwards solves this, and the copy in the capture keeps it alive.
    auto token = std::make_shared<platform::engine::EventToken>();
    *token = manager->Initialized.Subscribe([this, token, &calls] {
        ++calls;
        // Removes the handler while the event is being raised, so the event has to cope with its
        // list changing during the call.
        manager->Initialized.Unsubscribe(*token);
    });
    loop.RunFrames(3);
    // A second raise by hand; the count stays at 1 because the handler has already gone.
    manager->Initialized.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->Initialized.Empty());
}

struct InitFailureCase {
    const char* name;
    // Without a stored time the KPI reports "never" as the last successful start.
    std::optional<std::string> stored;  // "payment_initialized" before
    std::string message;
    std::string lastSuccessfulInit;
    std::string trackedMessage;
};

class InitFailure : public PaymentTest, public ::testing::WithParamInterface<InitFailureCase> {};

TEST_P(InitFailure, TracksTheReasonAndDoesNotRetryUntilTheNextManager) {
    const auto& c = GetParam();
    if (c.stored) {
        settings.SetString("payment_initialized", *c.stored);
    }
    // Has to be set before the manager is built, since building it starts the initialisation.
    store->SetInitializationOutcome(StoreStandIn::InitializationOutcome::Fail,
                                    InitializationFailureReason::NoProductsAvailable, c.message);
    bool initialized = false;
    manager = std::make_unique<PaymentManager>(Services());
    manager->Initialized.Subscribe([&] { initialized = true; });
    loop.RunFrames(3);
    // Gives a timed retry the chance to show itself; the store must still count a single call.
    clock.Advance(60);
    loop.RunFrames(3);

    EXPECT_FALSE(initialized);
    EXPECT_TRUE(manager->InitializeFailed());
    EXPECT_FALSE(PaymentManager::IsInitializing());
    EXPECT_EQ(store->InitializeCalls(), 1);
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].event, "PaymentControllerNotInitializedYet");
    EXPECT_EQ(Parameter(tracked[0], "info"), "OnInitializeFailed");
    EXPECT_EQ(Parameter(tracked[0], "error"), "NoProductsAvailable");
    EXPECT_EQ(Parameter(tracked[0], "message"), c.trackedMessage);
    EXPECT_EQ(Parameter(tracked[0], "lastSuccessfulInit"), c.lastSuccessfulInit);
    EXPECT_TRUE(Logged("Initializing payment failed: NoProductsAvailable"));

    // A purchase and a lookup now end at their guards.
    manager->Purchase(kOffer499, "", "", true, false);
    EXPECT_TRUE(Logged("Payment Controller is not initialized yet (Purchase)"));
    EXPECT_EQ(manager->GetProduct(kOffer499), nullptr);

    // The failure ended the initialising state, so a new manager may try again, which makes the
    // second call.
    StartManager();
    EXPECT_EQ(store->InitializeCalls(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, InitFailure,
                         ::testing::Values(InitFailureCase{"NeverInitialisedBefore", std::nullopt,
                                                           "no products", "never", "no products"},
                                           InitFailureCase{"InitialisedBefore",
                                                           std::string("30.12.2023 09:15"), "",
                                                           "30.12.2023 09:15", "<none>"}));

TEST_F(PaymentTest, ASecondLoadDuringAFetchWaitsInTheQueueAndIsFilteredAgain) {
    StartManager();
    std::vector<std::string> order;
    manager->ProductsLoaded.Subscribe([&](const auto&) { order.push_back("ProductsLoaded"); });
    // 499 is asked for twice, yet the fetch below lists each id once.
    manager->LoadProducts(
        {{499, true}, {999, true}, {499, true}}, [&](const auto&) { order.push_back("first"); },
        [&] { order.push_back("first failed"); });
    // Comes before any frame has run, so the first fetch is still open and this load has to wait.
    manager->LoadProducts(
        {{999, true}}, [&](const auto&) { order.push_back("second"); },
        [&] { order.push_back("second failed"); });
    EXPECT_TRUE(Logged("LoadProducts is currenctly running. Sending to queue"));
    loop.RunFrames(3);

    // The first load's callback runs before the event, and the queue is worked off after both. By
    // then 999 has been fetched, so the second load is answered without a request and
    // FetchRequests keeps its single entry.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "ProductsLoaded", "second"}));
    EXPECT_EQ(store->FetchRequests(),
              (std::vector<std::vector<std::string>>{{kOffer499, kOffer999}}));
    EXPECT_TRUE(Logged("Start fetching Products: offer_499_playstore,offer_999_playstore"));
    EXPECT_TRUE(Logged("LoadProducts from queue"));
}

TEST_F(PaymentTest, AFetchWithUnavailableProductsFailsOncePerIdAndStillRaisesTheEvent) {
    StartManager();
    int loaded = 0;
    int failed = 0;
    int raised = 0;
    manager->ProductsLoaded.Subscribe([&](const auto&) { ++raised; });
    // Only 499 is in the catalogue. The two unknown ids call the failure callback once each, and
    // one missing product is enough to hold back the success callback for the whole load.
    manager->LoadProducts(
        {{499, true}, {12345, true}, {777, true}}, [&](const auto&) { ++loaded; },
        [&] { ++failed; });
    loop.RunFrames(3);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Logged("LoadProducts - Fetched Products has error after fetching."));
    EXPECT_TRUE(Crumb("LoadProducts Actual Failed"));

    // Now all available: answered at once, without a fetch or the event.
    manager->LoadProducts(
        {{499, true}}, [&](const auto& all) { loaded += int(all.size()); }, [&] { ++failed; });
    // No frame runs between the load and this check, so the callback must have come from within
    // LoadProducts. The 499 product was kept from the fetch that failed for the other ids.
    EXPECT_GT(loaded, 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store->FetchRequests().size(), 1u);
}

TEST_F(PaymentTest, AStoreFetchFailureRaisesTheEventAndCallsNeitherCallback) {
    StartManager();
    // Fails the fetch as a whole, unlike a fetch that merely lacks some products. Code that waits
    // on its callbacks hears nothing then; the event is the one signal that the load has ended.
    store->SetFetchFailure(InitializationFailureReason::PurchasingUnavailable);
    int calls = 0;
    int raised = 0;
    manager->ProductsLoaded.Subscribe([&](const auto&) { ++raised; });
    manager->LoadProducts(
        {{499, true}}, [&](const auto&) { ++calls; }, [&] { ++calls; });
    loop.RunFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Logged("Products could not be fetched:PurchasingUnavailable"));
}

TEST_F(PaymentTest, LoadsBeforeTheStoreIsReadyAreAnsweredOnceItIs) {
    // Hold keeps the initialisation open until FinishInitialization, however many frames run
    // before that.
    store->SetInitializationOutcome(StoreStandIn::InitializationOutcome::Hold);
    StartManager();
    StoreProduct* byPricePoint = nullptr;
    StoreProduct* byId = nullptr;
    // One load goes by price point and one by store id; both must survive the wait. The pointers
    // kept by the callbacks refer to the store's own products, so they are good for as long as
    // this store lives.
    manager->LoadProduct(499, true, [&](StoreProduct& p) { byPricePoint = &p; }, {});
    manager->LoadProduct(std::string(kOffer999), [&](StoreProduct& p) { byId = &p; }, {});
    EXPECT_TRUE(
        Crumb("Payment Controller is not initialized yet (LoadProducts) - retrying as "
              "soon as payment controller is initialized"));
    loop.RunFrames(3);
    EXPECT_EQ(byPricePoint, nullptr);

    store->FinishInitialization();
    // Takes more frames than a plain start, because the fetches can begin only after the
    // initialisation has finished.
    loop.RunFrames(5);
    ASSERT_NE(byPricePoint, nullptr);
    EXPECT_EQ(byPricePoint->definition.storeSpecificId, kOffer499);
    EXPECT_EQ(byPricePoint->metadata.localizedPriceString, "4.99 EUR");
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->definition.storeSpecificId, kOffer999);
    // The waiting loads must leave no handler behind, or a later raise would run them again.
    EXPECT_EQ(manager->Initialized.Count(), 0u);
}

TEST_F(PaymentTest, PurchasesBeforeTheStoreAndWithoutAnIdEndAtTheirGuards) {
    store->SetInitializationOutcome(StoreStandIn::InitializationOutcome::Hold);
    StartManager();
    for (int i = 0; i < 3; ++i) {
        manager->Purchase(kOffer499, "", "", true, false);
    }
    const auto errors = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Payment Controller is not initialized yet (Purchase)") !=
               std::string::npos;
    });
    // Of the three blocked purchases the first writes a log line and the other two just a
    // breadcrumb, so repeated taps do not flood the log.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(std::count(crumbs.begin(), crumbs.end(),
                         "Payment Controller is not initialized yet (Purchase)"),
              2);

    store->FinishInitialization();
    loop.RunFrames(3);
    manager->Purchase("", "slug", "", true, false);
    // A price point of 0 counts as not set and is stopped before a product id is used.
    manager->PurchaseOffer(0, "cart");
    loop.RunFrames(3);
    EXPECT_TRUE(Logged("Blocked Purchase with empty storeProductId"));
    EXPECT_TRUE(Logged("PurchaseOffer - productIdentifier not set! pricePoint:0"));
    // Neither guard may let a call through to the store or the backend.
    EXPECT_TRUE(store->FetchRequests().empty());
    EXPECT_TRUE(sent.empty());
}

struct PaidCase {
    const char* name;
    // Makes the Success handler throw, to show that a broken listener cannot stop the payment from
    // being finished.
    bool listenerThrows;
    bool showSummary;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PaidCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const PaidCase& c, std::ostream* out) {
    *out << c.name;
}

class PaidPurchase : public PaymentTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidPurchase, OpensPaysClosesConfirmsAndReloads) {
    const auto& c = GetParam();
    StartManager();
    // Leaves the start-up KPI out, so the list compared below holds the purchase alone.
    tracked.clear();
    std::vector<std::string> order;
    std::vector<std::string> successIds;
    manager->Success.Subscribe([&](StoreProduct& p) {
        // Recorded before the throw, so the throwing case is held to the same expectations as the
        // others.
        successIds.push_back(p.transactionId);
        order.push_back("Success " + p.definition.storeSpecificId);
        if (c.listenerThrows) {
            throw std::runtime_error("listener broke");
        }
    });
    manager->Fail.Subscribe([&](StoreProduct&) { order.push_back("Fail"); });
    OpenSheet(kOffer499, c.showSummary);
    ASSERT_TRUE(store->IsPaymentSheetOpen());
    EXPECT_EQ(Paths(), std::vector<std::string>{"/purchase/playstore/open"});
    EXPECT_NE(sent[0].body.find(R"("shop_item_slug":"chips-499")"), std::string::npos);

    store->CompletePurchase();
    loop.RunFrames(2);
    ASSERT_EQ(Paths().size(), 2u);
    EXPECT_EQ(Paths()[1], "/purchase/playstore/close");
    // The store has the money at this point, but no listener may hear of it until the backend has
    // answered the close.
    EXPECT_TRUE(order.empty());
    AnswerJson(kCloseOk);
    loop.RunFrames(2);

    EXPECT_EQ(order, std::vector<std::string>{"Success offer_499_playstore"});
    EXPECT_EQ(store->ConfirmedTransactions().size(), 1u);
    ASSERT_EQ(successIds.size(), 1u);
    // The id must already be set on the product when the listeners run, and it must be the one the
    // store gets confirmed.
    EXPECT_EQ(successIds, store->ConfirmedTransactions()) << "the listeners learn the payment";
    EXPECT_TRUE(store->PendingTransactionIds().empty());
    EXPECT_EQ(sessionRefreshes, 1);
    // The summary choice governs this popup alone; the session refresh and the cluster reload
    // happen in all three cases.
    EXPECT_EQ(resultPopups, c.showSummary ? 1 : 0);
    EXPECT_EQ(clusterReloads, 1);
    EXPECT_EQ(TrackedEvents(),
              (std::vector<std::string>{"PaymentOpenRequestSent", "Payment", "PaymentD14"}));
    // Both sides go through std::to_string, so they agree on "4.990000".
    EXPECT_EQ(Parameter(tracked[1], "revenue"), std::to_string(4.99));
    ASSERT_TRUE(tracked[1].purchase.has_value());
    EXPECT_EQ(tracked[1].purchase->productIdentifier, kOffer499);
    EXPECT_EQ(Logged("A purchase success listener failed: listener broke"), c.listenerThrows);
    EXPECT_TRUE(Logged("Found 1 rewards:"));
    EXPECT_TRUE(Crumb("Purchase Post-Success"));
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("purchaseToken"), std::string::npos) << line;
        EXPECT_EQ(line.find("stand-in signature"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PaidPurchase,
                         ::testing::Values(PaidCase{"Plain", false, true},
                                           PaidCase{"ListenerThrows", true, true},
                                           PaidCase{"WithoutSummary", false, false}));

TEST_F(PaymentTest, TwoPurchasesInFlightKeepTheirOwnSummaryChoice) {
    StartManager();
    // The first purchase wants no summary and the second one does. A choice kept once per manager
    // would be overwritten by the second purchase and show a popup for the first close.
    OpenSheet(kOffer499, false);
    store->CompletePurchase();
    loop.RunFrames(2);
    // OpenSheet cannot be used here: it answers the front of pending, which is the first
    // purchase's close.
    manager->Purchase(kOffer999, "chips-999", "cart-2", true, false);
    loop.RunFrames(2);
    ASSERT_EQ(pending.size(), 2u);
    std::swap(pending[0], pending[1]);  // the second open is answered before the first close
    AnswerJson(R"({"status":200})");
    RunUntilSheet();
    store->CompletePurchase();
    loop.RunFrames(2);
    // Now two closes wait, the first purchase's in front. Answering it must show nothing;
    // answering the second brings the one popup.
    ASSERT_EQ(pending.size(), 2u);
    AnswerJson(kCloseOk);
    EXPECT_EQ(resultPopups, 0);
    AnswerJson(kCloseOk);
    EXPECT_EQ(resultPopups, 1);
}

TEST_F(PaymentTest, ACancelledSheetWritesABreadcrumbAndRaisesFail) {
    StartManager();
    int fails = 0;
    manager->Fail.Subscribe([&](StoreProduct&) { ++fails; });
    OpenSheet(kOffer499);
    store->CancelPurchase();
    loop.RunFrames(2);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(Crumb("OnPurchaseFailed: UserCancelled"));
    // A player who cancels is no error, so this leaves a breadcrumb and no log line. A declined
    // payment, below, is logged; both raise Fail.
    EXPECT_FALSE(Logged("Purchase failed: UserCancelled"));

    OpenSheet(kOffer499);
    store->FailPurchase(platform::device::PurchaseFailureReason::PaymentDeclined);
    loop.RunFrames(2);
    EXPECT_EQ(fails, 2);
    EXPECT_TRUE(Logged("Purchase failed: PaymentDeclined"));
}

TEST_F(PaymentTest, AFailedOpenEndsThePurchaseWithoutASheetOrEvent) {
    StartManager();
    int events = 0;
    manager->Fail.Subscribe([&](StoreProduct&) { ++events; });
    manager->Purchase(kOffer499, "", "", true, false);
    loop.RunFrames(2);
    AnswerJson(R"({"status":400,"errors":[{"code":205,"message":"Unknown product"}]})");
    // Enough frames for the error to travel up through the awaiting tasks, so a sheet that opened
    // late would be noticed.
    loop.RunFrames(10);
    EXPECT_FALSE(store->IsPaymentSheetOpen());
    EXPECT_EQ(events, 0);
    // The backend's open comes before the store's purchase, so a refused open means the store was
    // never asked.
    EXPECT_TRUE(store->PurchaseRequests().empty());
}

TEST_F(PaymentTest, AReloadBetweenPaymentAndCloseClosesItWithTheNextManager) {
    StartManager();
    OpenSheet(kOffer499);
    // The payment arrives while start-up has no session yet; then the app reloads.
    auto services = Services();
    std::vector<std::function<void()>> waiting;
    // Stores the continuation instead of running it, which keeps the manager waiting for its
    // session until the test decides otherwise.
    services.whenSessionReady = [&](std::function<void()> ready) {
        waiting.push_back(std::move(ready));
    };
    manager = std::make_unique<PaymentManager>(std::move(services));
    // The sheet was opened under the first manager, but its payment reaches the second one, which
    // may not close it yet.
    store->CompletePurchase();
    loop.RunFrames(2);
    // The one path is the open from before the reload.
    EXPECT_EQ(Paths().size(), 1u) << "no close before the session step";
    ASSERT_EQ(waiting.size(), 1u);

    // Drops the stored continuation without running it, so the close seen below can come only from
    // the next manager.
    waiting.clear();  // the reload takes start-up with it
    // This manager has no session hook and sends the close at once for the payment the store still
    // holds.
    StartManager();
    loop.RunFrames(2);
    ASSERT_EQ(Paths().size(), 2u);
    EXPECT_EQ(Paths()[1], "/purchase/playstore/close");
    AnswerJson(kCloseOk);
    loop.RunFrames(2);
    EXPECT_EQ(store->ConfirmedTransactions().size(), 1u);
    EXPECT_TRUE(store->PendingTransactionIds().empty());
}

TEST_F(PaymentTest, APaymentStillHeldIsClosedAgainInsteadOfPaidAgain) {
    StartManager();
    OpenSheet(kOffer499);
    store->CompletePurchase();
    loop.RunFrames(2);
    // Code 500 does not settle the payment, so the store goes on holding it.
    AnswerJson(R"({"status":500,"errors":[{"code":500,"message":"later"}]})");
    loop.RunFrames(2);
    ASSERT_EQ(store->PendingTransactionIds().size(), 1u);

    // Asks for the same product under a new cart. The held payment takes precedence, so the player
    // is not charged twice.
    manager->Purchase(kOffer499, "chips-499", "cart-2", true, false);
    loop.RunFrames(3);
    EXPECT_TRUE(Crumb("Product already purchased, consuming this and not purchasing new '" +
                      store->PendingTransactionIds()[0] + "'"));
    EXPECT_EQ(store->PurchaseRequests().size(), 1u) << "no second payment sheet";
    // The three requests are open, close and close again; a second open would mean that a new
    // purchase had begun.
    ASSERT_EQ(Paths().size(), 3u);
    EXPECT_EQ(Paths()[2], "/purchase/playstore/close");
    AnswerJson(kCloseOk);
    loop.RunFrames(2);
    EXPECT_TRUE(store->PendingTransactionIds().empty());
}

TEST_F(PaymentTest, AStoreThatGoesWhileTheCloseIsInFlightKeepsThePaymentForItsNextStart) {
    StartManager();
    OpenSheet(kOffer499);
    store->CompletePurchase();
    loop.RunFrames(2);
    ASSERT_EQ(Paths().size(), 2u);

    // The device restarts the store on the same data: the product of the close is gone.
    PaymentManager::ForgetStore();
    // Destroys the store while the close is still unanswered, so the manager must not touch the
    // product it was closing. ForgetStore comes before it, so that the static state is dropped
    // ahead of the swap.
    MakeStore();
    AnswerJson(kCloseOk);
    loop.RunFrames(2);
    // The backend accepted the close, but there is no product left to confirm. The manager logs
    // this and shows no result.
    EXPECT_TRUE(Logged("Payment 'offer_499_playstore' is no longer held by this store"));
    EXPECT_EQ(resultPopups, 0);
    EXPECT_TRUE(store->ConfirmedTransactions().empty());
    // The new store read the payment from the shared folder, so a later start can close and
    // confirm it.
    EXPECT_EQ(store->PendingTransactionIds().size(), 1u) << "kept for the next start";
}

}  // namespace
}  // namespace paymenttest
