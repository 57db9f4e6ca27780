// The trophy shop's cards and countdown: availability on the front, the turn between the sides
// on the manual clock (the purchase applied in the show step of its turn), one open buy side
// at a time, and the countdown on a fixed server time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/progression/trophyshop/TrophyShopData.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "features/progression/trophyshop/TrophyShopItem.h"
#include "features/progression/trophyshop/TrophyShopListLine.h"
#include "features/progression/trophyshop/TrophyShopScene.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/DefaultButton.h"

namespace trophyshopcardtest {
namespace {

namespace TrophyShop = features::progression::TrophyShop;
using platform::engine::Object;
using TrophyShop::TrophyShopItem;
using Side = TrophyShopItem::Side;

// Tests the trophy shop's cards and its countdown with hand-built items, a hand-built card and
// clocks the test controls. A card is initialised with a balance and an item, then tapped, and the
// loop is run for parts of a turn to see which side shows and whether taps count. Purchases go
// through the API fixture: the request is read from the sent list and answered by the test. The
// countdown tests replace the global server time instead and compare plain texts. In an item a
// maximum of 0 means unlimited stock.
TrophyShop::Info Item(std::int32_t id, std::int32_t prize, std::int32_t maximum,
                      std::int32_t bought, std::string key = "chips") {
    TrophyShop::Info item;
    item.Id = id;
    item.Prize = prize;
    item.AmountAvailable = maximum;
    item.AmountBought = bought;
    item.Title = "Item " + std::to_string(id);
    core::data::SerializedReward reward;
    reward.Type = std::move(key);
    item.Rewards.push_back(reward);
    return item;
}

class TrophyShopCardTest : public apitest::ApiTest {
protected:
    // Builds the card object by object, because Initialize and the turns work on these parts and
    // no template supplies them here. Button, price, stock, lock and bought mark hang below the
    // front, so they are hidden along with it. Call Initialize before tapping.
    TrophyShopItem& Card(const std::string& name) {
        Object& root = loop.Scenes().ActiveScene().CreateObject(name);
        const auto child = [](Object& parent, const char* childName) -> Object& {
            return Object::Create(childName, &parent);
        };
        auto& card = root.AddComponent<TrophyShopItem>();
        card.front = &child(root, "Front");
        card.backInfo = &child(root, "BackInfo");
        card.backBuy = &child(root, "BackBuy");
        card.frontButton = &child(*card.front, "Button").AddComponent<ui::DefaultButton>();
        card.availablePrice = &child(*card.front, "Price").AddComponent<foundation::SkinableText>();
        card.unavailablePrice =
            &child(*card.front, "Locked").AddComponent<foundation::SkinableText>();
        card.itemAmount = &child(*card.front, "Stock").AddComponent<foundation::SkinableText>();
        card.lock = &child(*card.front, "Lock");
        card.boughtMark = &child(*card.front, "Bought");
        return card;
    }
};

// Stock is the maximum less the amount bought: 3 - 1 shows "2x", while 1 - 1 is sold out and shows
// the bought mark. A price of 600 against a balance of 500 shows the lock. With a maximum of 0 no
// stock is shown, and even 9 bought leave the card clickable.
TEST_F(TrophyShopCardTest, TheFrontShowsStockLockOrBoughtMark) {
    const struct {
        const char* name;
        std::int64_t balance;
        TrophyShop::Info item;
        bool stockShown;
        const char* stock;
        bool locked;
        bool boughtMark;
        bool clickable;
    } cases[] = {
        {"limited 3, bought 1", 1000, Item(1, 100, 3, 1), true, "2x", false, false, true},
        {"too dear", 500, Item(2, 600, 0, 0), false, "", true, false, false},
        {"sold out", 1000, Item(3, 100, 1, 1), false, "", false, true, false},
        {"unlimited", 1000, Item(4, 100, 0, 9), false, "", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& card = Card(c.name);
        card.Initialize(c.balance, c.item);
        EXPECT_EQ(card.itemAmount->GetObject().ActiveSelf(), c.stockShown);
        if (c.stockShown) {
            EXPECT_EQ(card.itemAmount->GetText(), c.stock);
        }
        EXPECT_EQ(card.lock->ActiveSelf(), c.locked);
        EXPECT_EQ(card.boughtMark->ActiveSelf(), c.boughtMark);
        EXPECT_EQ(card.frontButton->Interactable(), c.clickable);
        card.TapFront();
        // Longer than a full turn, so a card that reacts has reached its buy side and one that
        // ignores the tap has had time to prove it.
        loop.RunFor(0.6);
        EXPECT_EQ(card.ShownSide(), c.clickable ? Side::Buy : Side::Front);
    }
}

TEST_F(TrophyShopCardTest, ATurnSwapsTheSidesHalfWayAndIgnoresTapsUntilItEnds) {
    auto& card = Card("Card");
    card.Initialize(1000, Item(1, 100, 0, 0));
    card.TapFront();
    EXPECT_FALSE(card.IsInteractable());
    // The sides swap between 0.2 and 0.3 seconds after the tap, so the front is still showing here
    // although the turn has begun.
    loop.RunFor(0.2);
    EXPECT_EQ(card.ShownSide(), Side::Front);
    // This cancel falls within the turn and must have no effect; the same call after the turn has
    // ended does bring the front back.
    card.CancelBuy();
    loop.RunFor(0.1);
    EXPECT_EQ(card.ShownSide(), Side::Buy);
    EXPECT_TRUE(card.backBuy->ActiveSelf());
    EXPECT_FALSE(card.front->ActiveSelf());
    // Now 0.55 seconds after the tap, the turn is over and the card takes taps again.
    loop.RunFor(0.25);
    EXPECT_TRUE(card.IsInteractable());
    card.CancelBuy();
    loop.RunFor(0.6);
    EXPECT_EQ(card.ShownSide(), Side::Front);
}

TEST_F(TrophyShopCardTest, APurchaseIsAppliedInTheShowStepOfItsTurn) {
    auto& card = Card("Card");
    // With 1 of 2 bought, this purchase takes the last one, which is what lets the end of the test
    // check the sold-out front.
    card.Initialize(1000, Item(7, 300, 2, 1, "matchthree_blue"));
    std::vector<TrophyShop::BuyItemResponse> bought;
    card.OnBuyItem.Subscribe([&](const TrophyShop::BuyItemResponse& r) {
        bought.push_back(r);
        // Does the shop's part by handing the new balance and bought amount back to the card, from
        // within the event and so in the middle of the turn.
        card.Refresh(r.NewTrophyAmount, Item(7, 300, 2, r.NewAmountBought), true);
    });
    card.TapFront();
    loop.RunFor(0.6);
    card.ConfirmBuy();
    loop.RunFrames(3);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(sent[0].body.find(R"("itemId":7)"), std::string::npos);
    AnswerJson(R"({"status": 200, "payload": {"wallet": {"amount": 700},
        "boughtItem": {"id": 7, "bought": 2}}})");
    loop.RunFrames(3);
    // The answer is in but the turn back has not reached its middle, so nothing is reported yet;
    // 0.3 seconds later the event has fired exactly once.
    EXPECT_TRUE(bought.empty());
    loop.RunFor(0.3);
    ASSERT_EQ(bought.size(), 1U);
    EXPECT_EQ(bought[0].NewTrophyAmount, 700);
    loop.RunFor(0.3);
    // The last one of a limited item: the bought mark, and the front no longer reacts.
    EXPECT_TRUE(card.boughtMark->ActiveSelf());
    // The balance of 700 would still pay the price of 300, so it is the stock of 2 - 2 that
    // switches the button off.
    EXPECT_FALSE(card.frontButton->Interactable());
    card.TapFront();
    loop.RunFor(0.6);
    EXPECT_EQ(card.ShownSide(), Side::Front);
}

TEST_F(TrophyShopCardTest, AFailedPurchaseKeepsTheBuySideOpen) {
    auto& card = Card("Card");
    card.Initialize(1000, Item(7, 300, 0, 0));
    card.TapFront();
    loop.RunFor(0.6);
    card.ConfirmBuy();
    loop.RunFrames(3);
    AnswerJson(R"({"status": 400, "errors": [{"code": 303}]})", 400);
    // A full second is longer than a turn, so a card that went back to its front after the error
    // would show it by now.
    loop.RunFor(1);
    EXPECT_EQ(card.ShownSide(), Side::Buy);
    EXPECT_TRUE(card.IsInteractable());
}

class TrophyShopCountdownTest : public ::testing::Test {
protected:
    // The clock is global, so it is reset here to keep a fixed time from leaking into other tests.
    ~TrophyShopCountdownTest() override { foundation::UnixTime::SetClock({}); }
    // The time stands still until the next call, so the expected seconds do not depend on how long
    // the test runs.
    void SetNow(std::int64_t seconds) {
        foundation::UnixTime::SetClock([seconds] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
        });
    }
};

TEST_F(TrophyShopCountdownTest, TheCountdownShowsDaysOnlyFromOneDayOn) {
    const std::int64_t now = 1767225600;
    SetNow(now);
    const struct {
        std::int64_t left;
        const char* line;
        const char* text;
    } cases[] = {
        {2 * 86400 + 3 * 3600 + 4 * 60 + 5, "ends in 2 d 03:04:05",
         "premiumshop.shop_refresh 03:04:05"},
        {86400 + 1, "ends in 1 d 00:00:01", "premiumshop.shop_refresh 00:00:01"},
        {20 * 3600, "ends in 0 d 20:00:00", "premiumshop.shop_refresh 20:00:00"},
    };
    for (const auto& c : cases) {
        // The extra 999 ms check that part seconds are cut off: an end 86401.999 seconds away must
        // give 86401, not 86402.
        const std::int64_t endMs = (now + c.left) * 1000 + 999;
        EXPECT_EQ(TrophyShop::TrophyShopScene::SecondsLeft(endMs), c.left);
        // The list line splits the seconds into whole days and the time within the day, so 86401
        // reads "1 d 00:00:01"; below one day it still writes "0 d".
        EXPECT_EQ(TrophyShop::TrophyShopListLine::Text({}, c.left),
                  std::string("Trophy shop: ") + c.line);
        EXPECT_EQ(TrophyShop::TrophyShopScene::CountdownText(c.left), c.text);
    }
    // A jump of the device clock moves the countdown with it.
    SetNow(now + 3600);
    // The end lies 7200 seconds after the old time and the clock has moved on by 3600, which
    // leaves 3600.
    EXPECT_EQ(TrophyShop::TrophyShopScene::SecondsLeft((now + 7200) * 1000), 3600);
}

// Needs no fixture, since the seconds are passed in and no clock is read. The three items cover
// limited stock (3 - 1 gives "2x"), unlimited stock with the bare title, and sold out; 65 seconds
// become 00:01:05.
TEST(TrophyShopListLineTest, ListsTitlesWithStockOrSoldOut) {
    EXPECT_EQ(TrophyShop::TrophyShopListLine::Text(
                  {Item(1, 10, 3, 1), Item(2, 20, 0, 0), Item(3, 30, 1, 1)}, 65),
              "Trophy shop: Item 1 (2x) | Item 2 | Item 3 (sold out) | ends in 0 d 00:01:05");
}

}  // namespace
}  // namespace trophyshopcardtest
