// The trophy shop's rules: the display order of the item list, the availability of an item,
// the reward-key rewrite, the balances push (gems kept without their entry, an unreadable push
// dropped), and the item and purchase calls' answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/ApiFixture.h"
#include "features/progression/trophyshop/TrophyShopData.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "features/progression/trophyshop/TrophyShopLine.h"
#include "features/progression/trophyshop/TrophyShopRequests.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace trophyshoptest {
namespace {

namespace TrophyShop = features::progression::TrophyShop;
namespace json = foundation::json;

// Rule tests work on Info values built by hand, while the fixture tests drive a Feature component
// living in the active scene. Prices and WithPrices translate between items and bare price lists,
// so an expected order can be written as plain numbers. A request test runs in a fixed rhythm:
// send the call, run frames until it shows up in sent, hand in an answer with AnswerJson, then run
// frames until the callback has stored its result. The push tests skip the network and pass parsed
// JSON straight to ParseMessage.
std::vector<std::int32_t> Prices(const std::vector<TrophyShop::Info>& items) {
    std::vector<std::int32_t> prices;
    for (const auto& item : items) {
        prices.push_back(item.Prize);
    }
    return prices;
}

// The Id is the index in the received list, which keeps items of equal price distinguishable after
// a reorder.
std::vector<TrophyShop::Info> WithPrices(const std::vector<std::int32_t>& prices) {
    std::vector<TrophyShop::Info> items;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        TrophyShop::Info item;
        item.Id = static_cast<std::int32_t>(i);
        item.Prize = prices[i];
        items.push_back(item);
    }
    return items;
}

// Positions count from 0. In the first case the even positions hold 300, 200 and 10, sorted to 10,
// 200, 300; the odd ones hold 100 and 50, sorted to 50, 100 and appended. With {40, 10} each part
// has one item, so 40 stays in front although 10 is cheaper.
TEST(TrophyShopOrderTest, EvenPositionsByPriceComeBeforeOddPositionsByPrice) {
    const struct {
        std::vector<std::int32_t> received;
        std::vector<std::int32_t> shown;
    } cases[] = {
        {{300, 100, 200, 50, 10}, {10, 200, 300, 50, 100}},
        {{40}, {40}},
        {{40, 10}, {40, 10}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Prices(TrophyShop::ReorderItems(WithPrices(c.received))), c.shown);
    }
    // Equal prices keep the received order within their part.
    const auto equal = TrophyShop::ReorderItems(WithPrices({5, 5, 5, 5}));
    std::vector<std::int32_t> ids;
    for (const auto& item : equal) {
        ids.push_back(item.Id);
    }
    // Ids 0 and 2 come from the even positions, 1 and 3 from the odd ones. A sort that swaps equal
    // prices would break this order.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 2, 1, 3}));
}

// A maximum of 0 or below means no limit, so five bought out of 0 is not sold out. With a limit,
// the item is sold out once bought reaches or passes the maximum, and the stock text is the plain
// difference: 3 - 1 gives "2x", and 1 - 2 gives "-1x" because it is not clamped at zero.
TEST(TrophyShopOrderTest, AvailabilityFollowsTheLimitAndTheBoughtCount) {
    const struct {
        std::int32_t maximum;
        std::int32_t bought;
        bool limited;
        bool soldOut;
        const char* stock;
    } cases[] = {
        {3, 1, true, false, "2x"}, {3, 3, true, true, "0x"},  {1, 2, true, true, "-1x"},
        {0, 5, false, false, ""},  {-1, 0, false, false, ""},
    };
    for (const auto& c : cases) {
        TrophyShop::Info item;
        item.AmountAvailable = c.maximum;
        item.AmountBought = c.bought;
        SCOPED_TRACE(std::to_string(c.maximum) + "/" + std::to_string(c.bought));
        EXPECT_EQ(item.IsAmountLimited(), c.limited);
        EXPECT_EQ(item.IsSoldOut(), c.soldOut);
        // The empty stock text in the unlimited rows is only a filler and is not compared.
        if (c.limited) {
            EXPECT_EQ(TrophyShop::StockText(item), c.stock);
        }
    }
}

// Groups are counted from the right and a blank appears only between digits: 999 stays whole, 1000
// becomes "1 000". Both balances go through the same grouping.
TEST(TrophyShopLineTest, GroupsThousandsByBlanks) {
    EXPECT_EQ(TrophyShop::TrophyShopLine::Text(1200, 35), "Trophies: 1 200 | gems 35");
    EXPECT_EQ(TrophyShop::TrophyShopLine::Text(1234567, 0), "Trophies: 1 234 567 | gems 0");
    EXPECT_EQ(TrophyShop::TrophyShopLine::Text(999, 1000), "Trophies: 999 | gems 1 000");
}

class TrophyShopTest : public apitest::ApiTest {
protected:
    TrophyShopTest() {
        shop = &loop.Scenes()
                    .ActiveScene()
                    .CreateObject("TrophyShop")
                    .AddComponent<TrophyShop::Feature>();
        loop.RunFrame();
    }

    // Refers to the component created in the constructor; the tests use it but do not delete it.
    TrophyShop::Feature* shop = nullptr;
};

// HandleReward rewrites the key in place, which is why it gets a std::string copy of the table's
// literal. The match is case-sensitive, as the "SecondaryCurrency" row stays unchanged.
TEST_F(TrophyShopTest, OnlyTheSecondaryCurrencyKeyIsRewritten) {
    const struct {
        const char* key;
        const char* result;
    } cases[] = {
        {"secondarycurrency", "premiumshopcurrency"},
        {"chips", "chips"},
        {"SecondaryCurrency", "SecondaryCurrency"},
    };
    for (const auto& c : cases) {
        std::string key = c.key;
        core::data::SerializedReward reward;
        shop->HandleReward(key, reward);
        EXPECT_EQ(key, c.result);
    }
}

// The start values 5 and 7 appear in no message, so finding them afterwards means that the push
// left that balance alone. Trophies change only in the rows with a wallet amount; gems change only
// in the row with an "achievement-gems" entry.
TEST_F(TrophyShopTest, APushSetsTrophiesAndKeepsTheGemsWithoutTheirEntry) {
    const struct {
        const char* name;
        const char* message;
        std::int64_t trophies;
        std::int64_t gems;
    } cases[] = {
        {"both", R"({"payload": {"wallet": {"amount": 40, "currencies": [
             {"currency": "achievement-gems", "amount": 9}]}}})",
         40, 9},
        {"no currencies", R"({"payload": {"wallet": {"amount": 41}}})", 41, 7},
        {"other currency",
         R"({"payload": {"wallet": {"amount": 42, "currencies": [{"currency": "x", "amount": 1}]}}})",
         42, 7},
        {"no wallet", R"({"payload": {}})", 5, 7},
        {"no payload", R"({"type": "premiumshop"})", 5, 7},
        {"payload not an object", R"({"payload": [3]})", 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shop->SetWallet(5);
        shop->SetGemsWallet(7);
        shop->ParseMessage(json::Value::Parse(c.message));
        EXPECT_EQ(shop->Wallet(), c.trophies);
        EXPECT_EQ(shop->GemsWallet(), c.gems);
    }
}

// Here the push itself is an array or a string. An object whose payload has the wrong kind is
// covered by the balances cases above.
TEST_F(TrophyShopTest, AnUnreadablePushIsLoggedAndDropped) {
    foundation::LogSettings settings;
    settings.tags = {"mapi", "trophyshop"};
    foundation::Log::SetLogSettings(settings);
    foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"trophyshop"}});
    for (const char* message : {R"([1, 2])", R"("premiumshop")"}) {
        // Cleared for each message; otherwise the line logged for the array would also satisfy the
        // check for the string.
        lines.clear();
        shop->SetWallet(5);
        shop->ParseMessage(json::Value::Parse(message));
        EXPECT_EQ(shop->Wallet(), 5) << message;
        EXPECT_TRUE(Logged("TrophyShop Socket Message - Parse Error!")) << message;
    }
}

TEST_F(TrophyShopTest, TheItemListIsShownInDisplayOrderWithItsEnd) {
    std::shared_ptr<TrophyShop::GetItemsResponse> items;
    // The test keeps no handle on the request, only on the answer. The callback writes through a
    // reference to items, so that variable has to live until the frames below have run.
    std::make_shared<TrophyShop::GetItemsRequest>()->Request(
        [&](const auto& answer) { items = answer; });
    loop.RunFrames(3);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/premiumshop/items");
    AnswerJson(R"({"status": 200, "payload": {"compositionEnd": 1767225600000, "items": [
        {"id": 1, "prize": 300, "maximum": 3, "bought": 1, "rewards": [{"type": "chips"}]},
        {"id": 2, "prize": 100}, {"id": 3, "prize": 200}, {"id": 4, "prize": 50},
        {"id": 5, "prize": 10}]}})");
    loop.RunFrames(3);
    ASSERT_TRUE(items);
    // Received prices are 300, 100, 200, 50, 10, so the even positions give 10, 200, 300 and the
    // odd ones 50, 100. Items without "maximum", "bought" or "rewards" are accepted too.
    EXPECT_EQ(Prices(items->Items), (std::vector<std::int32_t>{10, 200, 300, 50, 100}));
    // Despite its name, the field holds compositionEnd exactly as received, an end time and not a
    // difference to the current time.
    EXPECT_EQ(items->RemainingTime, 1767225600000);
    // Index 2 is the item with id 1 and price 300, the one sent with a reward and a limit; 3 - 1
    // leaves "2x".
    EXPECT_EQ(items->Items[2].RewardKey(), "chips");
    EXPECT_EQ(TrophyShop::StockText(items->Items[2]), "2x");
}

// Both the HTTP status and the status in the body are 200, so the missing payload alone has to
// lead to the failure callback.
TEST_F(TrophyShopTest, AnItemListWithoutPayloadFails) {
    bool failed = false;
    std::make_shared<TrophyShop::GetItemsRequest>()->Request([](const auto&) {},
                                                             [&](const auto&) { failed = true; });
    loop.RunFrames(3);
    AnswerJson(R"({"status": 200})");
    loop.RunFrames(3);
    EXPECT_TRUE(failed);
}

TEST_F(TrophyShopTest, APurchaseSendsTheItemAndReadsTheNewBalanceAndCount) {
    std::shared_ptr<TrophyShop::BuyItemResponse> bought;
    std::make_shared<TrophyShop::BuyItemRequest>(17)->Request(
        [&](const auto& answer) { bought = answer; });
    loop.RunFrames(3);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/premiumshop/bookItem");
    // Compared as text, so the check depends on the body being written without a blank after the
    // colon.
    EXPECT_NE(sent[0].body.find(R"("itemId":17)"), std::string::npos) << sent[0].body;
    AnswerJson(R"({"status": 200, "payload": {"wallet": {"amount": 900},
        "boughtItem": {"id": 17, "bought": 2}}})");
    loop.RunFrames(3);
    ASSERT_TRUE(bought);
    // The answer is flattened from two places: the balance comes from wallet.amount, the id and
    // the count from boughtItem.
    EXPECT_EQ(bought->Id, 17);
    EXPECT_EQ(bought->NewTrophyAmount, 900);
    EXPECT_EQ(bought->NewAmountBought, 2);
}

}  // namespace
}  // namespace trophyshoptest
