// The gem shop: a card's states by limit, stock, gems and rank (one table), the rank lock
// lifting, one purchase for quick taps, and the popup's countdown asking for a new offer at
// most once every five seconds after the offer's end.

#include <gtest/gtest.h>

#include <string>

#include "AchievementsFixture.h"
#include "features/profile/achievements/GemShopContent.h"
#include "features/profile/achievements/ShopItemPrefab.h"
#include "features/profile/achievements/ShopPopupScene.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "ui/LocalizedText.h"

namespace achievementstest {
namespace {

using Achievements::ShopItemPrefab;
using ViewState = ShopItemPrefab::ViewState;

Achievements::ShopItem Item(const std::string& json) {
    return json::Read<Achievements::ShopItem>(json::Value::Parse(json), "test");
}

// An empty reference counts as not shown. Within this unnamed namespace the name finds this
// function before the fixture's struct of the same name.
bool Shown(const platform::engine::Ref<platform::engine::Object>& object) {
    const auto* o = object.Get();
    return o && o->ActiveSelf();
}

class GemShopTest : public AchievementsTest {
protected:
    // Every call makes a new parent object, so the cards of one test do not share a container.
    ShopItemPrefab& Card() { return Achievements::BuildShopItem(Scene().CreateObject("Items")); }
};

TEST_F(GemShopTest, ACardShowsItsStateByLimitStockGemsAndRank) {
    Initialize();  // rank 3
    // The four flags after the limit text tell which objects are active. The state is the view
    // before the purchase overlay is asked for, and canBuy tells whether asking for it works.
    struct Case {
        const char* name;
        const char* item;
        std::int64_t gems;
        const char* limit;
        bool badge, soldOut, price, tooExpensive;
        ViewState state;
        bool canBuy;
    };
    // The limit text is maximum minus bought: 5 - 2 gives "3x", and the unlimited item gives 0 -
    // 9, "-9x", in a badge that stays hidden. With 30 gems for a price of 50, the other price
    // object replaces the usual one. Too low a rank leaves the price as it is and changes the view
    // instead.
    const Case cases[] = {
        {"limited", R"({"id": 1, "prize": 50, "maximum": 5, "bought": 2})", 120, "3x", true, false,
         true, false, ViewState::Main, true},
        {"sold out", R"({"id": 2, "prize": 50, "maximum": 5, "bought": 5})", 120, "0x", false, true,
         false, false, ViewState::Main, false},
        {"unlimited", R"({"id": 3, "prize": 50, "maximum": 0, "bought": 9})", 120, "-9x", false,
         false, true, false, ViewState::Main, true},
        {"too few gems", R"({"id": 4, "prize": 50})", 30, "0x", false, false, false, true,
         ViewState::Main, false},
        {"rank too low", R"({"id": 5, "prize": 50, "maximum": 2,
           "requirements": {"achievementRank": 4}})",
         120, "2x", false, false, true, false, ViewState::InvalidRank, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the card gets its item, so that the first drawing already uses this balance.
        shop->SetGemsWallet(c.gems);
        auto& card = Card();
        card.SetShopItemData(Item(c.item));
        // The rank lock comes at once, without a flip.
        EXPECT_EQ(card.CurrentView(), c.state);
        EXPECT_EQ(card.limitAmountText->GetText(), c.limit);
        EXPECT_EQ(Shown(card.topLeftLimitGameObj), c.badge);
        EXPECT_EQ(Shown(card.soldOutGameObj), c.soldOut);
        EXPECT_EQ(Shown(card.gemPriceGameObj), c.price);
        EXPECT_EQ(Shown(card.gemPriceNotBuyAbleGameObj), c.tooExpensive);
        EXPECT_EQ(card.gemPriceText->GetText(), "<nobr>50</nobr>");

        // Asked for in every case, also where it must be refused: then the view stays as it was
        // and the overlay remains hidden. The second of running time lets a flip finish.
        card.ShowPurchaseOverlay();
        loop.RunFor(1);
        EXPECT_EQ(card.CurrentView(), c.canBuy ? ViewState::Purchase : c.state);
        EXPECT_EQ(Shown(card.purchaseOverlay), c.canBuy);
    }
}

TEST_F(GemShopTest, ReachingTheRankFlipsTheLockBackToMainButNotItsInfoFace) {
    Initialize();
    auto& locked = Card();
    locked.SetShopItemData(
        Item(R"({"id": 5, "prize": 50, "requirements": {"achievementRank": 4}})"));
    auto& info = Card();
    info.SetShopItemData(Item(R"({"id": 6, "prize": 50, "requirements": {"achievementRank": 4}})"));
    // Turns this card to the explanation of its lock, while the other stays on the lock itself.
    info.ShowRankLockInfoOverlay();
    loop.RunFor(1);
    // The starting views are made sure of first; otherwise the checks at the end could pass
    // without a change having taken place.
    ASSERT_EQ(locked.CurrentView(), ViewState::InvalidRank);
    ASSERT_EQ(info.CurrentView(), ViewState::InvalidRankInfo);

    Achievements::User user;
    user.UserId = "u1";
    user.Rank = 4;
    // The new rank has to be stored before the wallet changes, because the redraw which that
    // change sets off compares the rank with the required 4.
    Controller().SetUserData(user);
    shop->SetGemsWallet(500);  // Updated redraws the cards
    loop.RunFor(1);
    EXPECT_EQ(locked.CurrentView(), ViewState::Main);
    EXPECT_TRUE(Shown(locked.priceBottomBar));
    EXPECT_FALSE(Shown(locked.rankLockOverlay));
    // The rank now suffices for this card too, yet it keeps its information face instead of
    // turning away while it is being read.
    EXPECT_EQ(info.CurrentView(), ViewState::InvalidRankInfo);
}

TEST_F(GemShopTest, QuickBuyTapsSendOnePurchaseUntilItsAnswer) {
    Initialize();
    shop->SetGemsWallet(120);
    auto& card = Card();
    card.SetShopItemData(Item(R"({"id": 7, "prize": 50, "maximum": 3})"));
    card.ShowPurchaseOverlay();
    // Two taps with no frame in between, so the second meets a purchase that has been started but
    // not answered.
    card.BuyReward();
    card.BuyReward();
    loop.RunFrames(3);
    EXPECT_EQ(Requests("premiumshop/bookItem"), 1U);
    EXPECT_NE(sent.back().body.find("\"itemId\":7"), std::string::npos) << sent.back().body;
    EXPECT_TRUE(card.IsInBuyProcess());

    Reply(R"({"status": 200, "payload": {"boughtItem": {"id": 7, "prize": 50, "maximum": 3,
        "bought": 1}, "wallet": {"currencies": [{"currency": "achievement-gems", "amount": 70}]}}})");
    EXPECT_FALSE(card.IsInBuyProcess());
    EXPECT_EQ(card.CurrentView(), ViewState::PurchasedEffect);
    // The count comes from the item in the answer: 3 - 1 leaves 2.
    EXPECT_EQ(card.limitAmountText->GetText(), "2x");
    // Long enough for the purchase effect to end and the card to turn back. The purchase after it
    // shows that the answer has lifted the block on further taps.
    loop.RunFor(3.5);
    EXPECT_EQ(card.CurrentView(), ViewState::Main);
    card.BuyReward();
    loop.RunFrames(3);
    EXPECT_EQ(Requests("premiumshop/bookItem"), 2U);
}

// The popup as the scene manager drives it, with its initialisation reachable.
class TestShopPopup : public Achievements::ShopPopupScene {
public:
    using ShopPopupScene::Initialize;
};

class GemShopPopupTest : public GemShopTest {
protected:
    // Puts together by hand the parts the popup works with: the container, the builder for its
    // cards and the timer text. They are assigned before a test calls Initialize, which uses them.
    TestShopPopup& Popup() {
        auto& root = Scene().CreateObject("ShopPopup");
        auto& popup = root.AddComponent<TestShopPopup>();
        popup.scrollContentView = &platform::engine::Object::Create("Items", &root);
        popup.shopItemPrefab = &Achievements::BuildShopItem;
        auto& timer = platform::engine::Object::Create("Timer", &root);
        timer.AddComponent<foundation::SkinableText>();
        popup.nextRefreshTimer = &timer.AddComponent<ui::LocalizedText>();
        loop.RunFrame();
        return popup;
    }
    // An offer answer whose end lies that many seconds from the server time.
    std::string Offer(std::int64_t secondsLeft) const {
        // Server time is in seconds and the end in milliseconds. Offer(-1) ends at (1800000000 -
        // 1) * 1000 = 1799999999000, one second ago.
        return R"({"status": 200, "payload": {"compositionEnd": )" +
               std::to_string((serverSeconds + secondsLeft) * 1000) +
               R"(, "items": [{"id": 1, "prize": 50}, {"id": 2, "prize": 80}]}})";
    }
};

TEST_F(GemShopPopupTest, AnEndedOfferIsAskedForAgainAtMostEveryFiveSeconds) {
    Initialize();
    auto& popup = Popup();
    popup.Initialize({});
    loop.RunFrames(3);
    ASSERT_EQ(Requests("premiumshop/items"), 1U);  // the first request goes out at once

    // The backend still answers the ended offer: no items, "00:00:00", no request at once.
    Reply(Offer(-1));
    EXPECT_TRUE(popup.Items().empty());
    EXPECT_TRUE(popup.nextRefreshTimer->GetObject().ActiveSelf());
    // Each wait counts from the request before: 4 s after the answer nothing, 1.5 s later one.
    loop.RunFor(4);
    EXPECT_EQ(Requests("premiumshop/items"), 1U);
    // 4 + 1.5 = 5.5 s, just past the wait of 5 s, so exactly one more request is due.
    loop.RunFor(1.5);
    EXPECT_EQ(Requests("premiumshop/items"), 2U);
    // An offer without its end counts as ended too.
    Reply(R"({"status": 200, "payload": {"items": [{"id": 1, "prize": 50}]}})");
    EXPECT_TRUE(popup.Items().empty());
    loop.RunFor(4);
    EXPECT_EQ(Requests("premiumshop/items"), 2U);
    loop.RunFor(1.5);
    ASSERT_EQ(Requests("premiumshop/items"), 3U);

    // A new offer: its items and a running countdown, no further request.
    Reply(Offer(90));
    EXPECT_EQ(popup.Items().size(), 2U);
    // The countdown is a delayed action on the popup, found by its id; its presence shows that the
    // timer runs.
    EXPECT_TRUE(foundation::ExtensionMethods::HasDelayedActionWithId(
        popup, Achievements::ShopPopupScene::TimerId));
    // Ten seconds would hold two more requests at the pace of an ended offer, so an unchanged
    // count shows that the asking has stopped.
    loop.RunFor(10);
    EXPECT_EQ(Requests("premiumshop/items"), 3U);
}

TEST_F(GemShopPopupTest, AStoredOfferShowsAtOnceWithoutARequest) {
    Initialize();
    // The offer is loaded before the popup exists. The single request counted at the end is this
    // one, so the popup has sent none of its own.
    Controller().RequestShopData();
    loop.RunFrames(3);
    Reply(Offer(90));
    auto& popup = Popup();
    popup.Initialize({});
    loop.RunFrames(3);
    EXPECT_EQ(Requests("premiumshop/items"), 1U);
    EXPECT_EQ(popup.Items().size(), 2U);
}

}  // namespace
}  // namespace achievementstest
