// What each answer of the close call does to a paid payment: confirmed to the store or kept
// for the next start, the event raised, the KPI tracked, and whether the store still holds it
// after a restart. Nothing is confirmed on a guess.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/payment/PaymentFixture.h"
#include "support/CasePrinter.h"

namespace paymenttest {
namespace {

using platform::net::HttpResult;
using testsupport::PrintTo;

// None is for a payment that raises neither Success nor Fail, as in the PurchaseStateFour case.
enum class Event { None, Success, Fail };

// Declared early because the two types need each other: a case's callback takes a CloseOutcome,
// and CloseOutcome has CloseCase as its test parameter.
class CloseOutcome;

struct CloseCase {
    const char* name;
    // Passed to CompletePurchase. The deferred case sends no reply, as its payment ends without an
    // event or a confirmation.
    bool deferred;
    // Answers the close (or tampers with the payment before it is closed).
    std::function<void(CloseOutcome&)> answer;
    // Decides two checks: a confirmed payment is listed by the store and gone after the restart,
    // an unconfirmed one is unlisted and still pending.
    bool confirmed;
    Event event;
    std::string kpi;  // the last KPI after the payment; "" none
    // Compared only when kpi is PaymentBackendCloseFailed; the other rows leave it at 0.
    int errorCode;    // of PaymentBackendCloseFailed
};

class CloseOutcome : public PaymentTest, public ::testing::WithParamInterface<CloseCase> {
public:
    // The helpers are public because the lambdas of the case table call them from outside the
    // class.
    void Reply(std::string body) { AnswerJson(std::move(body)); }
    void ReplyHttp(int status, std::string body) {
        Answer(HttpResult::Finished, status, std::move(body));
    }
    // Three transport failures with the framework's resends in between, then the player
    // presses the connection popup's button.
    void DropConnection() {
        // Each round fails the waiting exchange, then moves the clock and runs frames so that the
        // resend is pending for the next round. An ASSERT that fails here leaves just this helper,
        // and the test body goes on to its own checks.
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_FALSE(pending.empty()) << "attempt " << attempt;
            Answer(HttpResult::TransportError, 0, "", true, "server closed the connection");
            clock.Advance(6);
            loop.RunFrames(3);
        }
        ASSERT_FALSE(popups.empty());
        popups.back().onContinue();
        loop.RunFrames(2);
    }
    void Redeliver() {
        // A second delivery of the same payment while its close is in flight.
        manager->ProcessPurchase(*store->WithStoreSpecificId(kOffer499));
        loop.RunFrames(2);
        // The count stays at 1, so one reply settles both deliveries and the case expects a single
        // Success.
        EXPECT_EQ(pending.size(), 1u) << "the second close is dropped";
        Reply(kCloseOk);
    }
};

TEST_P(CloseOutcome, ConfirmsOnlyWhatTheBackendSettled) {
    const auto& c = GetParam();
    StartManager();
    int successes = 0;
    int fails = 0;
    manager->Success.Subscribe([&](StoreProduct&) { ++successes; });
    manager->Fail.Subscribe([&](StoreProduct&) { ++fails; });
    OpenSheet(kOffer499);
    // Drops the KPIs of start-up and of opening the sheet, so that the last entry checked below
    // belongs to the payment.
    tracked.clear();
    store->CompletePurchase(c.deferred);
    loop.RunFrames(2);
    // The two frames before this let the close request go out, so the callback has an exchange to
    // answer.
    c.answer(*this);
    loop.RunFrames(2);

    EXPECT_EQ(store->ConfirmedTransactions().size(), c.confirmed ? 1u : 0u);
    EXPECT_EQ(successes, c.event == Event::Success ? 1 : 0);
    EXPECT_EQ(fails, c.event == Event::Fail ? 1 : 0);
    EXPECT_EQ(tracked.empty() ? std::string() : tracked.back().event, c.kpi);
    if (c.kpi == "PaymentBackendCloseFailed") {
        ASSERT_FALSE(tracked.back().parameters.empty());
        // The error code must be the first parameter and an integer; std::get throws if the
        // variant holds another type.
        EXPECT_EQ(std::get<std::int64_t>(tracked.back().parameters[0].second), c.errorCode);
    }
    MakeStore();  // the device restarts
    EXPECT_EQ(store->PendingTransactionIds().size(), c.confirmed ? 0u : 1u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("purchaseToken"), std::string::npos) << line;
        EXPECT_EQ(line.find("c3RhbmQtaW4g"), std::string::npos) << line;  // the signature
    }
}

// Sent both as a normal reply and as the body of an HTTP 500. In the first case code 999 confirms
// the payment, in the second the HTTP status decides and the payment is kept.
const char* const kEnvelope999 = R"({"status":400,"errors":[{"code":999,"message":"used"}]})";

// Confirmed and successful are separate things: codes 999 and 400 in an error entry end the
// payment with the store yet raise Fail. The same number 400 as a bare HTTP status confirms
// nothing. An unreadable body reports the HTTP status it came with, 200.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseOutcome,
    ::testing::Values(
        CloseCase{"Success", false, [](CloseOutcome& test) { test.Reply(kCloseOk); }, true,
                  Event::Success, "PaymentD14", 0},
        CloseCase{"Code999InAnErrorEntry", false,
                  [](CloseOutcome& test) { test.Reply(kEnvelope999); }, true, Event::Fail,
                  "PaymentBackendCloseFailed", 999},
        CloseCase{"Code400InAnErrorEntry", false,
                  [](CloseOutcome& test) {
                      // Uses a single "error" object where the 999 case has an "errors" list; the
                      // code is found in both shapes.
                      test.Reply(R"({"status":400,"error":{"code":400,"message":"bad"}})");
                  },
                  true, Event::Fail, "PaymentBackendCloseFailed", 400},
        CloseCase{"Code500InAnErrorEntry", false,
                  [](CloseOutcome& test) {
                      test.Reply(R"({"status":500,"errors":[{"code":500,"message":"x"}]})");
                  },
                  false, Event::Fail, "PaymentBackendCloseFailed", 500},
        CloseCase{"Http400WithoutEnvelope", false,
                  [](CloseOutcome& test) { test.ReplyHttp(400, "Bad Request"); }, false,
                  Event::Fail, "PaymentBackendCloseFailed", 400},
        CloseCase{"Http500WithAListedCodeInItsBody", false,
                  [](CloseOutcome& test) { test.ReplyHttp(500, kEnvelope999); }, false, Event::Fail,
                  "PaymentBackendCloseFailed", 500},
        CloseCase{"ConnectionDropped", false, [](CloseOutcome& test) { test.DropConnection(); },
                  false, Event::Fail, "PaymentBackendCloseFailed", 0},
        CloseCase{"UnreadableBody", false, [](CloseOutcome& test) { test.Reply("<html>oops"); },
                  false, Event::Fail, "PaymentBackendCloseFailed", 200},
        CloseCase{"PurchaseStateFour", true, [](CloseOutcome&) {}, false, Event::None,
                  "PaymentPurchaseCloseStateFour", 0},
        CloseCase{"DuplicateCloseInFlight", false, [](CloseOutcome& test) { test.Redeliver(); },
                  true, Event::Success, "PaymentD14", 0}));

TEST_F(PaymentTest, AnUnreadableReceiptSendsNothingAndIsNeverConfirmed) {
    StartManager();
    int events = 0;
    manager->Success.Subscribe([&](StoreProduct&) { ++events; });
    manager->Fail.Subscribe([&](StoreProduct&) { ++events; });
    // The load makes the store know the product; the lookup below needs it.
    manager->LoadProduct(499, true, {}, {});
    loop.RunFrames(2);
    StoreProduct* product = store->WithStoreSpecificId(kOffer499);
    ASSERT_NE(product, nullptr);
    product->hasReceipt = true;
    product->transactionId = "GPA.1000-0000-0000-00042";
    // The outer receipt is valid JSON but its payload is plain text, so reading fails at the
    // second level, before a request is built.
    product->receipt = R"({"Store":"GooglePlay","Payload":"secret-receipt-text"})";

    // Pending leaves the transaction open with the store, so the payment is not lost although no
    // close was sent.
    EXPECT_EQ(manager->ProcessPurchase(*product),
              platform::device::PurchaseProcessingResult::Pending);
    loop.RunFrames(2);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(store->ConfirmedTransactions().empty());
    EXPECT_TRUE(
        Logged("Close of 'offer_499_playstore' transaction 'GPA.1000-0000-0000-00042' "
               "not sent: Play Store payload is not JSON"));
    // The log may name the product, the transaction and the reason, but no line may carry the
    // payload's text.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("secret-receipt-text"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace paymenttest
