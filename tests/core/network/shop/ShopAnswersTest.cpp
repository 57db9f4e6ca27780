// The shop answer's derived values and the raw-text rewrites of the shop calls.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/network/requests/shop/PaymentRedeemCouponRequest.h"
#include "core/network/requests/shop/ShopInitDataRequest.h"
#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace {

using core::network::PaymentRedeemCouponRequest;
using core::network::PaymentRedeemCouponResponse;
using core::network::ShopInitDataRequest;
using core::network::ShopInitDataResponse;
using foundation::json::Read;
using foundation::json::Value;

// Goes through the same JSON mapping as the full shop answer, so the derived values are tested
// from wire keys and not from fields set by hand.
ShopInitDataResponse::PackData Pack(const std::string& json) {
    return Read<ShopInitDataResponse::PackData>(Value::Parse(json), "test");
}

// An absent tier or cart means that the pack must yield no value, which differs from 0 or an empty
// string.
struct PackCase {
    const char* name;
    const char* json;
    std::optional<std::int32_t> tier;
    std::optional<std::string> cart;
};

// The pack's own priceMobile wins, then the first price point of the data block: 500 is taken and
// the following 7 ignored. For the cart the order is shoppingCartId, cartId, then that price
// point's cart, and an empty string counts as missing.
TEST(ShopPackData, FinalPriceTierAndCartFollowTheirPrecedence) {
    const PackCase cases[] = {
        {"own price point and cart",
         R"({"priceMobile": 499, "shoppingCartId": "a", "cartId": "b"})", 499, "a"},
        {"cart id when the shopping cart is empty",
         R"({"priceMobile": 99, "shoppingCartId": "", "cartId": "b"})", 99, "b"},
        {"high-roller block as last source",
         R"({"data": {"pricePoints": [{"priceMobile": 500, "shoppingCartId": "h"}, {"priceMobile": 7}]}})",
         500, "h"},
        {"own values win over the high-roller block",
         R"({"priceMobile": 199, "cartId": "b", "data": {"pricePoints": [{"priceMobile": 500, "shoppingCartId": "h"}]}})",
         199, "b"},
        {"nothing at all", R"({"data": {"pricePoints": []}})", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto pack = Pack(c.json);
        EXPECT_EQ(pack.FinalPriceTier(), c.tier) << c.name;
        EXPECT_EQ(pack.FinalShoppingCardId(), c.cart) << c.name;
    }
}

// The keys mix capital and small initials, as in HotDeals and spins. The numbers map to enum
// values: view 4 gives Big and subType 2 gives Offer.
TEST(ShopPackData, ReadsItsWireKeysWithoutRegardToCase) {
    const auto shop = Read<ShopInitDataResponse>(
        Value::Parse(R"({"HotDeals": [{"itemSlug": "x", "view": 4, "subType": 2}],
                         "spins": [{"meta": {"targetValue": "slot-1", "betAmount": 5000}}]})"),
        "test");
    // ASSERT ends the test here, so the index below never touches an empty list.
    ASSERT_EQ(shop.HotDeals.size(), 1u);
    EXPECT_EQ(shop.HotDeals[0].Size, ShopInitDataResponse::PackData::ShopCardSize::Big);
    EXPECT_EQ(shop.HotDeals[0].SubType, ShopInitDataResponse::PackData::ShopSubType::Offer);
    ASSERT_EQ(shop.Spins.size(), 1u);
    ASSERT_TRUE(shop.Spins[0].SpinsMeta);
    EXPECT_EQ(shop.Spins[0].SpinsMeta->TargetValue, "slot-1");
    EXPECT_EQ(shop.Spins[0].SpinsMeta->BetAmount, 5000);
}

TEST(ShopInitDataRequest, UnescapeReplacesEveryEscape) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {R"(a\/b)", "a/b"},
        {R"(\u00e9)", "\xC3\xA9"},
        {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
        {R"(x\\y)", R"(x\y)"},
        {R"(\n)", "\n"},
        {R"(\u12)", R"(\u12)"},
        {"end\\", "end\\"},
        {"no escape at all", "no escape at all"},
        {R"(\t\tab)", "\t\tab"},
        {R"(a\u12zzb\nc)", "a\\u12zzb\nc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShopInitDataRequest::Unescape(c.in), c.out) << c.in;
    }
}

// Unescape works on the whole text before parsing, so \" turns into a bare quote that ends the
// title early, and the parser throws.
TEST(ShopInitDataRequest, AnEscapedQuoteInATitleMakesTheAnswerUnreadable) {
    const std::string raw = R"({"status": 200, "chips": [{"title": "The \"big\" one"}]})";
    EXPECT_THROW(Value::Parse(ShopInitDataRequest::Unescape(raw)), std::exception);
}

// An empty list cannot fill the coupon object, so [] becomes {} in the raw text before it is read.
// The rest of the text stays the same, and an empty text passes through.
TEST(PaymentRedeemCouponRequest, AnEmptyCouponListReadsAsAnEmptyCoupon) {
    const std::string text =
        PaymentRedeemCouponRequest::RewriteEmptyCoupon(R"({"status": 200, "coupon":[]})");
    EXPECT_EQ(text, R"({"status": 200, "coupon":{}})");
    const auto answer = Read<PaymentRedeemCouponResponse>(Value::Parse(text), "test");
    EXPECT_TRUE(answer.Coupon.Result.empty());
    EXPECT_EQ(PaymentRedeemCouponRequest::RewriteEmptyCoupon(""), "");
}

}  // namespace
