#include "core/app/session/SessionFixture.h"
#include "core/data/DataManager.h"
#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/network/requests/purchase/PurchaseCloseRequests.h"
#include "core/network/requests/purchase/PurchaseOpenRequests.h"
#include "core/payment/PaymentManager.h"
#include "platform/device/services/store/StoreReceipts.h"
#include "platform/device/services/store/StoreTypes.h"

namespace sessiontest {
namespace {

using namespace core::network;
using platform::device::ReceiptFields;
using platform::device::StoreKind;
using platform::device::StoreProduct;
using platform::device::StoreReceipts;

constexpr const char* kIds = R"({"deviceId":"device-1","sessionId":"session-abcdef123456")";

StoreProduct Product(double price, std::string currency, StoreKind store = StoreKind::GooglePlay,
                     bool deferred = false) {
    StoreProduct product;
    product.definition = {"chips_499", "com.example.chips_499",
                          platform::device::ProductType::Consumable};
    product.metadata.localizedPrice = price;
    product.metadata.isoCurrencyCode = std::move(currency);
    ReceiptFields fields;
    fields.store = store;
    fields.applicationIdentifier = "com.example.vantaro";
    fields.productId = product.definition.storeSpecificId;
    fields.transactionId = StoreReceipts::TransactionId(store, 7);
    fields.purchaseTimeMs = 1'700'000'000'000;
    fields.price = price;
    fields.currency = product.metadata.isoCurrencyCode;
    fields.deferred = deferred;
    product.receipt = StoreReceipts::Make(fields);
    product.hasReceipt = true;
    return product;
}

// Opens the billing switch that only the payment manager may turn.
class BillingSwitch : public core::payment::PaymentManager {
public:
    static void Set(bool on) { SetWindowsMockBillingEnabled(on); }
};

struct OpenCase {
    const char* name;
    std::function<std::shared_ptr<BaseRequest>()> make;
    const char* path;
    const char* fields;  // after deviceId and sessionId
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenBodies : public apitest::ApiTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenBodies, CarryTheWireValuesOfTheirStore) {
    auto request = GetParam().make();
    EXPECT_EQ(request->Path(), std::string("/") + GetParam().path);
    EXPECT_EQ(request->PostData().ToJson(), std::string(kIds) + GetParam().fields + "}");
}

template <class R>
std::function<std::shared_ptr<BaseRequest>()> Open(double price, std::string currency,
                                                   std::string slug = "chips-499",
                                                   std::string cart = "cart-1") {
    return [=] { return std::make_shared<R>(Product(price, currency), slug, cart); };
}

INSTANTIATE_TEST_SUITE_P(
    PurchaseCalls, OpenBodies,
    ::testing::Values(
        OpenCase{"PlayStoreTimesHundred", Open<PurchasePlayStoreOpenRequest>(4.99, "USD"),
                 "purchase/playstore/open",
                 R"(,"product_id":"chips_499","price":499,"currency":"USD",)"
                 R"("shopping_cart_id":"cart-1","shop_item_slug":"chips-499")"},
        OpenCase{"PlayStoreExactInDecimal", Open<PurchasePlayStoreOpenRequest>(10.99, "EUR"),
                 "purchase/playstore/open",
                 R"(,"product_id":"chips_499","price":1099,"currency":"EUR",)"
                 R"("shopping_cart_id":"cart-1","shop_item_slug":"chips-499")"},
        OpenCase{"PlayStoreZeroAndNoCurrency", Open<PurchasePlayStoreOpenRequest>(0, ""),
                 "purchase/playstore/open",
                 R"(,"product_id":"chips_499","price":1099,"currency":"EUR",)"
                 R"("shopping_cart_id":"cart-1","shop_item_slug":"chips-499")"},
        OpenCase{"PlayStoreWithoutCartAndSlug",
                 Open<PurchasePlayStoreOpenRequest>(1.99, "PLN", "", ""), "purchase/playstore/open",
                 R"(,"product_id":"chips_499","price":199,"currency":"PLN")"},
        OpenCase{"AmazonUnscaled", Open<PurchaseAmazonOpenRequest>(4.99, "GBP"),
                 "purchase/amazon/open",
                 R"(,"product_id":"chips_499","price":4.99,"currency":"GBP",)"
                 R"("shopping_cart_id":"cart-1","shop_item_slug":"chips-499")"},
        OpenCase{"AmazonZeroStaysZero", Open<PurchaseAmazonOpenRequest>(0, "GBP", "", ""),
                 "purchase/amazon/open",
                 R"(,"product_id":"chips_499","price":0.0,"currency":"GBP")"},
        OpenCase{"AppleUnscaled", Open<PurchaseAppleOpenRequest>(4.99, "EUR", "", "cart-9"),
                 "purchase/itunes/open",
                 R"(,"product_id":"chips_499","price":4.99,"currency":"EUR",)"
                 R"("shopping_cart_id":"cart-9")"},
        OpenCase{"WindowsWithoutPrice", Open<PurchaseWindowsOpenRequest>(4.99, "EUR"),
                 "purchase/windows/open",
                 R"(,"product_id":"chips_499","shopping_cart_id":"cart-1",)"
                 R"("shop_item_slug":"chips-499")"},
        OpenCase{"WindowsOnlyTheProduct", Open<PurchaseWindowsOpenRequest>(4.99, "EUR", "", ""),
                 "purchase/windows/open", R"(,"product_id":"chips_499")"},
        OpenCase{"PaymentBarCollect",
                 [] { return std::make_shared<PaymentBarCollectRewardRequest>(); },
                 "payment-bar/reward/collect", ""}),
    [](const auto& p) { return std::string(p.param.name); });

struct PriceCase {
    double price;
    const char* wire;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.price;
}

class PriceScaling : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceScaling, MovesTheDecimalPointExactly) {
    EXPECT_EQ(PriceTimes100(GetParam().price).Dump(), GetParam().wire);
}

INSTANTIATE_TEST_SUITE_P(PurchaseCalls, PriceScaling,
                         ::testing::Values(PriceCase{10.99, "1099"}, PriceCase{4.99, "499"},
                                           PriceCase{0.1, "10"}, PriceCase{0.999, "99.9"},
                                           PriceCase{1099.5, "109950"},
                                           PriceCase{12345.67, "1234567"}, PriceCase{0, "0"},
                                           PriceCase{-2.5, "-250"}, PriceCase{std::nan(""), "0"}));

class PurchaseCloseTest : public SessionTest {
protected:
    PurchaseCloseTest() {
        LastSession record;
        record.SessionId = "session-abcdef123456";
        record.LastLoginType = LoginType::Device;
        StoreLogin(record);
        Start();
    }
    ~PurchaseCloseTest() override { BillingSwitch::Set(false); }

    json::Value Body(const BaseRequest& request) const {
        return json::Value::Parse(request.PostData().ToJson());
    }
    std::size_t Heartbeats() const {
        const auto paths = SentPaths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), "heartbeat"));
    }
};

TEST_F(PurchaseCloseTest, PlayStoreSendsThePurchaseDataAsTextAndTheSignature) {
    const auto product = Product(4.99, "EUR");
    const auto payload =
        json::Value::Parse(json::Value::Parse(product.receipt)["Payload"].AsString());
    PurchasePlayStoreCloseRequest close(product);
    EXPECT_EQ(close.Path(), "/purchase/playstore/close");
    const auto body = Body(close);
    EXPECT_EQ(body.Keys(),
              (std::vector<std::string>{"deviceId", "sessionId", "receipt", "signature"}));
    ASSERT_TRUE(body["receipt"].IsString());
    EXPECT_EQ(body["receipt"].AsString(), payload["json"].AsString());
    EXPECT_EQ(json::Value::Parse(body["receipt"].AsString())["orderId"].AsString(),
              "GPA.1000-0000-0000-00007");
    EXPECT_EQ(body["signature"].AsString(), payload["signature"].AsString());
}

TEST_F(PurchaseCloseTest, AmazonSendsItsReceiptRecordAsTextAndKeepsItOutOfTheLog) {
    const auto product = Product(4.99, "EUR", StoreKind::Amazon);
    lines.clear();
    PurchaseAmazonCloseRequest close(product);
    const auto body = Body(close);
    EXPECT_EQ(close.Path(), "/purchase/amazon/close");
    ASSERT_TRUE(body["receipt"].IsString()) << "a text holding JSON, not a nested object";
    EXPECT_EQ(body["receipt"].AsString(),
              R"({"receiptId":"amzn1.rid.000000000007","sku":"com.example.chips_499",)"
              R"("testTransaction_xxx":true})");
    EXPECT_EQ(body["amazon_user_id"].AsString(), "amzn1.account.STANDIN");
    ExpectNoSecretInLog({"amzn1.rid.000000000007"});
}

TEST_F(PurchaseCloseTest, AppleAndWindowsSendThePayloadAsText) {
    const auto apple = Product(4.99, "EUR", StoreKind::AppleAppStore);
    const std::string applePayload = json::Value::Parse(apple.receipt)["Payload"].AsString();
    PurchaseAppleCloseRequest appleClose(apple);
    EXPECT_EQ(appleClose.Path(), "/purchase/itunes/close");
    EXPECT_EQ(appleClose.PostData().ToJson(),
              std::string(kIds) + R"(,"receipt":")" + applePayload + R"("})");

    const auto windows = Product(4.99, "EUR", StoreKind::Microsoft);
    const std::string windowsPayload = json::Value::Parse(windows.receipt)["Payload"].AsString();
    const auto mockBilling = [] {
        return core::payment::PaymentManager::WindowsMockBillingEnabled();
    };
    EXPECT_EQ(Body(PurchaseWindowsCloseRequest(windows, mockBilling()))["receipt"].AsString(),
              windowsPayload);
    EXPECT_FALSE(Body(PurchaseWindowsCloseRequest(windows, mockBilling()))["sandbox"].AsBool());
    BillingSwitch::Set(true);
    PurchaseWindowsCloseRequest mock(windows, mockBilling());
    EXPECT_EQ(mock.Path(), "/purchase/windows/close");
    EXPECT_TRUE(Body(mock)["sandbox"].AsBool());
}

struct BadReceiptCase {
    const char* name;
    StoreKind store;
    const char* receipt;
};

void PrintTo(const BadReceiptCase& c, std::ostream* out) {
    *out << c.name;
}

class BadReceipts : public apitest::ApiTest,
                    public ::testing::WithParamInterface<BadReceiptCase> {};

TEST_P(BadReceipts, CannotBecomeACloseCall) {
    StoreProduct product;
    product.receipt = GetParam().receipt;
    auto make = [&]() -> std::shared_ptr<BaseRequest> {
        switch (GetParam().store) {
            case StoreKind::GooglePlay:
                return std::make_shared<PurchasePlayStoreCloseRequest>(product);
            case StoreKind::Amazon:
                return std::make_shared<PurchaseAmazonCloseRequest>(product);
            case StoreKind::AppleAppStore:
                return std::make_shared<PurchaseAppleCloseRequest>(product);
            case StoreKind::Microsoft:
                return std::make_shared<PurchaseWindowsCloseRequest>(product, false);
        }
        return nullptr;
    };
    try {
        make();
        ADD_FAILURE() << "a close call was made";
    } catch (const PurchaseReceiptError& e) {
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PurchaseCalls, BadReceipts,
    ::testing::Values(
        BadReceiptCase{"NotJson", StoreKind::AppleAppStore, "secret"},
        BadReceiptCase{"NoPayload", StoreKind::Microsoft, R"({"Store":"MicrosoftStore"})"},
        BadReceiptCase{"PlayStorePayloadNotJson", StoreKind::GooglePlay, R"({"Payload":"secret"})"},
        BadReceiptCase{"PlayStoreWithoutSignature", StoreKind::GooglePlay,
                       R"({"Payload":"{\"json\":\"{\\\"secret\\\":1}\"}"})"},
        BadReceiptCase{"PlayStorePayloadAList", StoreKind::GooglePlay, R"({"Payload":"[1]"})"},
        BadReceiptCase{"AmazonWithoutUser", StoreKind::Amazon,
                       R"({"Payload":"{\"receiptId\":\"secret\",\"isSandbox\":true}"})"},
        BadReceiptCase{"AmazonSandboxNotABoolean", StoreKind::Amazon,
                       R"({"Payload":"{\"receiptId\":\"secret\",\"userId\":\"u\",)"
                       R"(\"isSandbox\":\"yes\"}"})"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PurchaseCloseTest, PendingStateIsReadFromThePurchaseDataInThePayload) {
    const auto deferred = Product(4.99, "EUR", StoreKind::GooglePlay, true);
    const auto paid = Product(4.99, "EUR", StoreKind::GooglePlay, false);
    EXPECT_TRUE(PurchasePlayStoreCloseRequest::IsPurchaseStatePending(deferred.receipt));
    EXPECT_FALSE(PurchasePlayStoreCloseRequest::IsPurchaseStatePending(paid.receipt));
    EXPECT_EQ(deferred.receipt.find(R"("purchaseState":4)"), std::string::npos)
        << "the escaped layout never holds the member as plain text";
    EXPECT_FALSE(PurchasePlayStoreCloseRequest::IsPurchaseStatePending("not a receipt"));
    EXPECT_FALSE(PurchasePlayStoreCloseRequest::IsPurchaseStatePending(
        Product(4.99, "EUR", StoreKind::Amazon).receipt));
}

TEST_F(PurchaseCloseTest, AcceptedCloseRefreshesTheSessionAtOncePastTheThrottle) {
    session->Reload(false);
    loop.RunFrame();
    Respond("heartbeat", HeartbeatAnswer("u-1"));
    ASSERT_EQ(Heartbeats(), 1u);

    const auto product = Product(4.99, "EUR");
    std::shared_ptr<ClosePurchaseResponse> closed;
    std::make_shared<PurchasePlayStoreCloseRequest>(product)->Request(
        [&](const std::shared_ptr<ClosePurchaseResponse>& r) {
            closed = r;
            EXPECT_EQ(Heartbeats(), 2u) << "the refresh goes out before the caller hears";
        });
    Respond("purchase/playstore/close", R"({"status": 200, "transactionId": "t-1"})");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->TransactionId, "t-1");
    EXPECT_EQ(Heartbeats(), 2u) << "within four seconds of the last refresh";
    EXPECT_EQ(SentPaths().back(), "heartbeat");
}

TEST_F(PurchaseCloseTest, FailedCloseRefreshesNothing) {
    bool failed = false;
    std::make_shared<PurchaseAppleCloseRequest>(Product(4.99, "EUR", StoreKind::AppleAppStore))
        ->Request({}, [&](const RequestError&) { failed = true; });
    Respond("purchase/itunes/close", ErrorAnswer(400, 31));
    EXPECT_TRUE(failed);
    EXPECT_EQ(Heartbeats(), 0u);
}

TEST_F(PurchaseCloseTest, ReceiptsAndSignaturesNeverReachTheLog) {
    const auto product = Product(4.99, "EUR");
    const auto payload =
        json::Value::Parse(json::Value::Parse(product.receipt)["Payload"].AsString());
    std::make_shared<PurchasePlayStoreCloseRequest>(product)->Request();
    Respond("purchase/playstore/close", R"({"status": 200})");
    EXPECT_TRUE(Logged(R"("receipt":"******","signature":"******")"));
    ExpectNoSecretInLog({payload["signature"].AsString(), "GPA.1000-0000-0000-00007"});
}

TEST_F(PurchaseCloseTest, CloseAnswerReadsGoodsWalletAndPaymentBar) {
    std::shared_ptr<ClosePurchaseResponse> closed;
    std::make_shared<PurchaseAppleCloseRequest>(Product(4.99, "EUR", StoreKind::AppleAppStore))
        ->Request([&](const std::shared_ptr<ClosePurchaseResponse>& r) { closed = r; });
    lines.clear();
    Respond("purchase/itunes/close", R"({"status": 200, "transactionId": "t-9",
        "goods": [{"type": "chips", "amount": "5000"}],
        "user": {"wallet": {"chips": 125000, "real": 3}},
        "paymentBar": {"enabled": true, "startTime": 1700000000, "endTime": 1700086400,
          "priceFormat": "{0} EUR",
          "rewards": [{"currency": "EUR", "amount": 10, "reward": {"type": "chips", "amount": "1"}}],
          "thresholds": [
            {"amount": 10, "currencySymbol": "€", "progress": 5, "progressBefore": null,
             "reward": {"type": "chips"}, "endTime": 1700086400},
            {"amount": 20, "progress": 15, "progressBefore": 7, "diff": "8"}]}})");
    ASSERT_NE(closed, nullptr);
    ASSERT_EQ(closed->Goods.size(), 1u);
    EXPECT_EQ(closed->Goods[0].Amount, "5000");
    ASSERT_TRUE(closed->User.has_value());
    EXPECT_EQ(closed->User->Wallet.Chips, 125000);
    ASSERT_TRUE(closed->PaymentBar.has_value());
    const auto& bar = *closed->PaymentBar;
    EXPECT_TRUE(bar.Enabled);
    EXPECT_EQ(foundation::UnixTime::ToTimestamp(bar.EndDate()), 1700086400);
    EXPECT_EQ(foundation::UnixTime::ToTimestamp(bar.StartDate()), 1700000000);
    EXPECT_LT(bar.TimeLeft(core::data::DataManager::CurrentServerTime()).count(), 0)
        << "a bar of 2023 has ended";
    ASSERT_EQ(bar.Rewards.size(), 1u);
    EXPECT_EQ(bar.Rewards[0].Amount, 10);
    ASSERT_EQ(bar.Thresholds.size(), 2u);
    EXPECT_EQ(bar.Thresholds[0].PreviousProgress, 0);
    EXPECT_EQ(bar.Thresholds[0].Difference, "0");
    EXPECT_EQ(bar.Thresholds[0].CurrencySymbol, "€");
    EXPECT_EQ(bar.Thresholds[1].PreviousProgress, 7);
    EXPECT_EQ(bar.Thresholds[1].Difference, "8");
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("deserializing"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace sessiontest
