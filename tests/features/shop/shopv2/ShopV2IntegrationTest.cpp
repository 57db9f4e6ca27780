// The shop against the backend emulator: the coupon popup's answers for each kind of code, the
// daily shop bonus, which is credited once and only ever raises the wallets, and the payment
// bar's earned rewards, collected one call each when their popup closes, and the card pictures
// (a failed existence check means the plain path, a failed picture the built-in background),
// and the card list, built once on opening and once more, from one reload, after a purchase.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/config/RemoteAssets.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/shopv2/BonusCollectScene.h"
#include "features/shop/shopv2/PurchasedScene.h"
#include "features/shop/shopv2/RedeemCouponScene.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopCardContent.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/RemoteImage.h"

namespace shopv2integration {
namespace {

namespace ShopV2 = features::shop::ShopV2;

// Runs the started app and reaches its scenes through lookups that return null while a scene is
// not open. Tests therefore wait with RunUntil, both for a popup to appear and for it to go, and
// compare the emulator's request log from a remembered position to see what one action sent.
class ShopV2IntegrationTest : public apptest::StartUpTest {
protected:
    // The shop's card pictures load as the scene builds.
    void TearDown() override {
        // Pending picture loads must end while the app still exists. EXPECT rather than ASSERT
        // lets the base class tear down even when the wait fails.
        EXPECT_TRUE(RunUntil(&NoRemoteLoadPending));
        apptest::StartUpTest::TearDown();
    }
    void StartUp() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // Started alone is not enough: the tests use Instance() and Data() without null checks, so
        // the shop's first answer has to be in as well.
        ASSERT_TRUE(RunUntil([] {
            auto* shop = ShopV2::Feature::Instance();
            return shop && shop->Data() != nullptr;
        }));
    }
    // Null when the handle, its scene or the controller is not there yet, so the same call can
    // wait for the popup to open and to close.
    static ShopV2::RedeemCouponScene* CouponPopup() {
        auto* scenes = App()->Scenes();
        const auto* handle = scenes->FindSceneHandle(ShopV2::Feature::CouponSceneAddress);
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<ShopV2::RedeemCouponScene>()
                                 : std::vector<ShopV2::RedeemCouponScene*>{};
        return found.empty() ? nullptr : found.front();
    }
    static core::data::Data::UserData& User() { return App()->Data()->User(); }

    // The same lookup for any controller type and scene address. Being static, it can be called
    // from lambdas that capture nothing.
    template <class Controller>
    static Controller* OpenController(std::string_view address) {
        const auto* handle = App()->Scenes()->FindSceneHandle(address);
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<Controller>() : std::vector<Controller*>{};
        return found.empty() ? nullptr : found.front();
    }
    static ShopV2::BonusCollectScene* BonusPopup() {
        return OpenController<ShopV2::BonusCollectScene>(
            core::scenes::SceneHelper::PaymentBarBonusSceneAddress);
    }

    // A Play Store purchase closed on the emulator with the client's own session.
    void PayOnTheBackend(const std::string& orderId, int pricePoint) {
        // Walks the log from the newest entry back and stops at the first one with a session id,
        // so the purchase uses the client's latest session. The decrement inside the condition
        // lets the unsigned index reach 0 and copes with an empty log: three entries are visited
        // as 2, 1, 0.
        const auto log = foundation::json::Value::Parse(sim.Log());
        foundation::json::Value last;
        for (std::size_t i = log.Size(); i-- > 0 && !last.IsObject();) {
            if (log.At(i)["json"]["sessionId"].IsString()) {
                last = log.At(i)["json"];
            }
        }
        ASSERT_TRUE(last.IsObject()) << "the client has called with a session";
        // The receipt is JSON carried inside a JSON string, so its quotes keep their backslashes
        // in the raw literals. Price point 1999 gives the product id offer_1999_playstore.
        const std::string receipt = R"({\"orderId\": \")" + orderId +
                                    R"(\", \"productId\": \"offer_)" + std::to_string(pricePoint) +
                                    R"(_playstore\"})";
        const auto answer =
            sim.Post("/purchase/playstore/close",
                     R"({"deviceId": ")" + last["deviceId"].AsString() + R"(", "sessionId": ")" +
                         last["sessionId"].AsString() + R"(", "receipt": ")" + receipt +
                         R"(", "signature": "sig"})");
        // The outcome is read from the status field in the body, and a refused purchase stops the
        // helper here with the answer printed.
        ASSERT_NE(answer.body.find("\"status\":200"), std::string::npos) << answer.body;
    }
    // The paths after the first `from` requests of the emulator's log that are collects or shop
    // loads.
    std::vector<std::string> BarCallsSince(std::size_t from) const {
        const auto paths = RequestPaths();
        std::vector<std::string> calls;
        for (std::size_t i = from; i < paths.size(); ++i) {
            // Other requests may fall in between and are left out; the order of the remaining ones
            // is kept, so a caller can compare the exact sequence.
            if (paths[i] == "/payment-bar/reward/collect" || paths[i] == "/shop/v2/initData") {
                calls.push_back(paths[i]);
            }
        }
        return calls;
    }
};

TEST_F(ShopV2IntegrationTest, EachKindOfCodeShowsItsOutcome) {
    StartUp();
    ShopV2::Feature::Instance()->OpenCouponScene("");
    ShopV2::RedeemCouponScene* popup = nullptr;
    // The input field and button are waited for along with the popup, because the loop below uses
    // them straight away.
    ASSERT_TRUE(RunUntil([&] {
        popup = CouponPopup();
        return popup && popup->inputField && popup->redeemButton;
    }));
    const struct {
        const char* code;
        std::string_view outcome;
    } errors[] = {
        {"USED", ShopV2::RedeemCouponScene::UsedSlug},
        {"OLD", ShopV2::RedeemCouponScene::InactiveSlug},
        {"EMPTY", ShopV2::RedeemCouponScene::ErrorSlug},
        {"NOSUCHCODE", ShopV2::RedeemCouponScene::ErrorSlug},
    };
    // One popup serves all four codes, so this also shows that an error leaves it open and usable.
    for (const auto& c : errors) {
        popup->inputField->SetText(c.code);
        popup->OnTapRedeem();
        // The button becoming tappable again marks the end of the request; reading the outcome
        // earlier could return that of the previous code.
        ASSERT_TRUE(RunUntil([&] { return popup->redeemButton->IsInteractable(); })) << c.code;
        EXPECT_EQ(popup->Outcome(), c.outcome) << c.code;
        EXPECT_EQ(popup->inputField->GetText(), c.code) << "the code stays for another try";
    }

    const auto chips = User().WalletChips();
    popup->inputField->SetText("WELCOME");
    popup->OnTapRedeem();
    // Waits on the prefix only, so a wrong reward text fails in the comparison below with both
    // strings shown instead of as a timeout.
    ASSERT_TRUE(RunUntil([&] { return popup->Outcome().starts_with("redeemed"); }));
    EXPECT_EQ(popup->Outcome(), "redeemed | 100 000 Chips, 2 Jokers");
    EXPECT_TRUE(RunUntil([] { return CouponPopup() == nullptr; })) << "the popup closes";
    // Four refused codes and one accepted: each tap sends exactly one request.
    EXPECT_EQ(CountRequests("/payment/redeemCoupon"), 5u);
    // Only a lower bound, as with any reward here: the wallet may rise but must not fall.
    EXPECT_GE(User().WalletChips(), chips);
    ExpectNoSecretInOutput();
}

TEST_F(ShopV2IntegrationTest, ADueBonusIsCreditedOnceAndNeverLowersTheWallet) {
    StartUp();
    auto* shop = ShopV2::Feature::Instance();
    // A wallet above the backend's balance keeps its value.
    const std::int64_t high = User().WalletChips() + 10'000'000;
    User().SetWalletChips(high);
    // Counts the callback, which runs on a successful collect only; it must still be 1 after the
    // refused call.
    int collected = 0;
    shop->SendCollectBonus("regular-shop-bonus-chips", [&] { ++collected; }).Forget();
    ASSERT_TRUE(RunUntil([&] { return collected == 1; }));
    EXPECT_EQ(User().WalletChips(), high);

    // Collected: the next one is a day away, so the backend refuses and nothing changes.
    User().SetWalletChips(1000);
    // With the wallet at just 1000, a balance taken over from the refused call would show. At the
    // high value above, the rule that wallets only rise would have hidden it.
    auto refused = shop->SendCollectBonus("regular-shop-bonus-chips", [&] { ++collected; });
    // Waits on the task itself, since the callback does not come for a refusal.
    ASSERT_TRUE(RunUntil([&] { return refused.IsCompleted(); }));
    EXPECT_EQ(CountRequests("/bonuses/v2/triggerDailyShopBonus"), 2u);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(User().WalletChips(), 1000);
}

TEST_F(ShopV2IntegrationTest, ThreeEarnedRewardsAreCollectedOneCallEachWhenTheirPopupCloses) {
    StartUp();
    // Paid directly on the backend, so the client's purchase flow is not involved; the two
    // payments together earn the three rewards expected below.
    PayOnTheBackend("GPA.bar-1", 1999);
    PayOnTheBackend("GPA.bar-2", 4999);
    const auto chips = User().WalletChips();
    ShopV2::Feature::Instance()->OpenShop();
    ShopV2::BonusCollectScene* popup = nullptr;
    // The popup can exist before its rewards are filled in, so both are awaited.
    ASSERT_TRUE(RunUntil([&] { return (popup = BonusPopup()) && !popup->Rewards().empty(); }));
    EXPECT_EQ(popup->Rewards().size(), 3u);
    // Remembered after the popup is filled and before it closes, which keeps the shop load that
    // brought the rewards out of the count.
    const std::size_t before = RequestPaths().size();
    popup->CloseSceneAndGoBack();
    // Six calls are three collects plus one shop load after each. The sequence below also shows
    // that they do not overlap: the next collect waits for the load of the one before.
    ASSERT_TRUE(RunUntil([&] { return BarCallsSince(before).size() == 6; }));
    const std::string collect = "/payment-bar/reward/collect";
    const std::string shop = "/shop/v2/initData";
    EXPECT_EQ(BarCallsSince(before),
              (std::vector<std::string>{collect, shop, collect, shop, collect, shop}));
    EXPECT_TRUE(RunUntil([] { return BonusPopup() == nullptr; }));
    // The load requests are logged before their answers are handled, so the data itself is awaited
    // before checking that no popup has come back.
    ASSERT_TRUE(RunUntil([] {
        const auto& data = ShopV2::Feature::Instance()->Data();
        return data && data->PaymentBar.Rewards.empty();
    }));
    EXPECT_EQ(BonusPopup(), nullptr) << "the loads after the collects open no second popup";
    EXPECT_GE(User().WalletChips(), chips);
    ExpectNoSecretInOutput();
}

// A card of the shop answer's item, initialised in the active scene.
ShopV2::ShopCard& CardOf(platform::engine::Loop& loop, const std::string& itemSlug) {
    const auto& data = *ShopV2::Feature::Instance()->Data();
    // The first chips pack stands in when no slug matches, so the shop answer must hold at least
    // one chips item. A mistyped slug gives a card of that pack, not a null.
    const auto* pack = &data.Chips.front();
    for (const auto* list : {&data.Chips, &data.Jokers}) {
        for (const auto& item : *list) {
            pack = item.ItemSlug == itemSlug ? &item : pack;
        }
    }
    auto& root = loop.Scenes().ActiveScene().CreateObject("Card");
    auto& card = ShopV2::BuildShopCard(root, pack->Size);
    loop.RunFrame();
    // The category is Chips for every card, also for a jokers item; the picture checks below
    // depend on the pack's data.
    card.Initialize({.Data = *pack, .Category = ShopV2::ShopCategory::Chips});
    return card;
}

TEST_F(ShopV2IntegrationTest, CardPicturesComeFromTheCdnAndFallBackWhenMissing) {
    StartUp();
    auto& card = CardOf(loop, "chips-m");
    // Both pictures are awaited, since they load separately and the active flags below are only
    // settled afterwards.
    ASSERT_TRUE(RunUntil([&] { return card.remoteBg->IsLoaded() && card.cardIcon->IsLoaded(); }));
    EXPECT_FALSE(card.IsBackgroundLocalized()) << "no English variant: the HEAD fails";
    // The plain path, without the language suffix that a localised picture carries, as in
    // violet_en.png below.
    EXPECT_EQ(card.remoteBg->Url(), "shop-tiles/backgrounds/gold/2/gold.png");
    EXPECT_TRUE(card.remoteBg->GetObject().ActiveSelf());
    EXPECT_FALSE(card.defaultBg->GetObject().ActiveSelf());
    EXPECT_TRUE(card.cardIcon->GetObject().ActiveSelf());

    // Switched only after the first card has loaded. The jokers card uses other pictures, violet
    // and joker-hat, so nothing already loaded for the gold card can answer for them.
    sim.Scenario("shop-pictures-missing");
    auto& missing = CardOf(loop, "jokers-m");
    // The two failures end differently: the background is replaced by the built-in one, while the
    // icon is just hidden.
    ASSERT_TRUE(RunUntil([&] { return missing.defaultBg->GetObject().ActiveSelf(); }));
    ASSERT_TRUE(RunUntil([&] { return !missing.cardIcon->GetObject().ActiveSelf(); }));
    EXPECT_FALSE(missing.remoteBg->GetObject().ActiveSelf());
    EXPECT_EQ(missing.DefaultBackgroundAddress(), ShopV2::ShopCard::MediumDefaultBgAddress);
    const auto paths = RequestPaths();
    // All three must have been asked for: the localised background, then the plain one as its
    // fallback, and the icon. Only their presence is checked, not their order.
    for (const char* path : {"/cdn/app_production/shop-tiles/backgrounds/violet/2/violet_en.png",
                             "/cdn/app_production/shop-tiles/backgrounds/violet/2/violet.png",
                             "/cdn/app_production/shop-tiles/icons/joker-hat/joker-hat.png"}) {
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
    }
}

TEST_F(ShopV2IntegrationTest, ABonusPopupWithoutRewardsCollectsNothing) {
    StartUp();
    // Opened directly through the scene manager with no rewards passed in, the one way here to get
    // an empty popup.
    App()->Scenes()->ShowPopupScene(
        std::string(core::scenes::SceneHelper::PaymentBarBonusSceneAddress), {});
    ShopV2::BonusCollectScene* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = BonusPopup()) != nullptr; }));
    // Nothing is expected to happen, so there is no condition to wait for; a fixed number of
    // frames gives rewards the chance to turn up.
    loop.RunFrames(30);
    EXPECT_TRUE(popup->Rewards().empty());
    popup->CloseSceneAndGoBack();
    ASSERT_TRUE(RunUntil([] { return BonusPopup() == nullptr; }));
    // The same after closing, because a collect sent on close could reach the log some frames
    // later.
    loop.RunFrames(30);
    EXPECT_EQ(CountRequests("/payment-bar/reward/collect"), 0u);
}

TEST_F(ShopV2IntegrationTest, APurchaseRebuildsTheOpenShopFromOneReload) {
    StartUp();
    int builds = 0;
    int loads = 0;
    // Built belongs to the class, so it can be subscribed to before a shop scene exists. The
    // scoped handles must stay in variables: they end the subscriptions before the counters they
    // refer to go.
    auto built = ShopV2::ShopScene::Built.SubscribeScoped([&](auto&) { ++builds; });
    auto loaded =
        ShopV2::Feature::Instance()->ShopDataLoaded.SubscribeScoped([&](auto&) { ++loads; });
    ShopV2::Feature::Instance()->OpenShop();
    ShopV2::ShopScene* shop = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        shop = OpenController<ShopV2::ShopScene>(ShopV2::Feature::ShopSceneAddress);
        return shop && shop->IsGenerated();
    }));
    // The scene is built from the data already held, and the answer to the request sent on opening
    // comes later. Waiting for that load makes sure the build count is checked after it.
    ASSERT_TRUE(RunUntil([&] { return loads >= 1; }));
    EXPECT_EQ(builds, 1) << "the answer of the request sent on opening rebuilds nothing";
    EXPECT_FALSE(shop->AllCategories().at(ShopV2::ShopCategory::Chips).cards.empty());

    const std::size_t before = RequestPaths().size();
    // Raised by hand in place of a real purchase, so the reload is shown to depend on this event
    // alone.
    core::scenes::SceneHelper::PurchasedLayerDisplayed.Raise();
    // The rebuild and the payment box request can finish in either order, so the wait covers both.
    ASSERT_TRUE(RunUntil([&] {
        const auto paths = RequestPaths();
        return builds == 2 && std::find(paths.begin() + static_cast<std::ptrdiff_t>(before),
                                        paths.end(), "/payment-box/get") != paths.end();
    }));
    // One snapshot for both counts, taken from the position before the event; the requests of
    // opening the shop are not in it.
    const auto paths = RequestPaths();
    const auto since = [&](const std::string& path) {
        return std::count(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end(), path);
    };
    EXPECT_EQ(since("/shop/v2/initData"), 1);
    EXPECT_EQ(since("/payment-box/get"), 1);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(shop->AllCategories().at(ShopV2::ShopCategory::Chips).cards.empty());
}

// One way the payment sheet can end, with what it must do to the open shop; the name becomes the
// test's suffix.
struct TappedPurchase {
    const char* name;
    platform::device::StoreStandIn::SheetAnswer answer;
    // True expects one reload and a second build, false expects neither.
    bool rebuilt;
};

class ShopV2TappedPurchase : public ShopV2IntegrationTest,
                             public ::testing::WithParamInterface<TappedPurchase> {};

// A card's buy button, the sheet answered by the store stand-in's standing answer.
TEST_P(ShopV2TappedPurchase, APaidSheetRebuildsTheShopOnceAndADeclinedOneChangesNothing) {
    StartUp();
    // A standing answer, set before any sheet opens, so the purchase below goes through without
    // the test answering it.
    platform->Store().AnswerSheetsWith(GetParam().answer);
    int builds = 0;
    int loads = 0;
    auto built = ShopV2::ShopScene::Built.SubscribeScoped([&](auto&) { ++builds; });
    auto loaded =
        ShopV2::Feature::Instance()->ShopDataLoaded.SubscribeScoped([&](auto&) { ++loads; });
    ShopV2::Feature::Instance()->OpenShop();
    ShopV2::ShopScene* shop = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        shop = OpenController<ShopV2::ShopScene>(ShopV2::Feature::ShopSceneAddress);
        // Also makes sure that the second chips card is the chips-m pack, because the purchase
        // below picks it by index.
        return shop && shop->IsGenerated() &&
               shop->AllCategories().at(ShopV2::ShopCategory::Chips).cards[1].card->Data().Id ==
                   "chips-m";
    }));
    ASSERT_TRUE(RunUntil([&] { return loads >= 1; })) << "the answer of the opening request";
    // Taken after the opening request has been answered, so any shop load counted from here on
    // comes from the purchase.
    const std::size_t before = RequestPaths().size();
    // Reads the log anew on each call, as it is used inside wait conditions where a snapshot would
    // never change.
    const auto since = [&](const std::string& path) {
        const auto paths = RequestPaths();
        return std::count(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end(), path);
    };
    shop->AllCategories().at(ShopV2::ShopCategory::Chips).cards[1].card->Purchase();
    ASSERT_TRUE(RunUntil([&] { return platform->Store().SheetsAnswered() == 1; }));
    // The log is checked before the outcomes part: the pack's slug and its cart id are reported
    // for a declined sheet as well as for a paid one.
    const auto log = sim.Log();
    EXPECT_NE(log.find("\"shop_item_slug\":\"chips-m\""), std::string::npos);
    EXPECT_NE(log.find("\"shopping_cart_id\":\"cart-chips-m\""), std::string::npos);
    if (GetParam().rebuilt) {
        // Two builds are the opening one plus one after the purchase.
        ASSERT_TRUE(RunUntil([&] { return builds == 2 && since("/payment-box/get") == 1; }));
        EXPECT_TRUE(RunUntil([&] {
            return OpenController<ShopV2::PurchasedScene>(
                       core::scenes::SceneHelper::PurchasedSceneAddress) != nullptr;
        }));
    } else {
        // This wait is meant to run out: no close request may appear. The short limit matters
        // because a passing run spends all of it.
        EXPECT_FALSE(RunUntil([&] { return since("/purchase/playstore/close") > 0; }, 3));
        EXPECT_EQ(since("/payment-box/get"), 0);
        EXPECT_EQ(builds, 1) << "the open shop stays as it was";
    }
    // Checked after the waits of both branches, so a second reload that arrived meanwhile would be
    // counted too.
    EXPECT_EQ(since("/shop/v2/initData"), GetParam().rebuilt ? 1 : 0);
    EXPECT_FALSE(shop->AllCategories().at(ShopV2::ShopCategory::Chips).cards.empty());
}

// Each entry runs the whole test with its own app start. The names have to be unique and plain
// letters or digits, as GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Sheets, ShopV2TappedPurchase,
    ::testing::Values(
        TappedPurchase{"Paid", platform::device::StoreStandIn::SheetAnswer::Paid, true},
        TappedPurchase{"Declined", platform::device::StoreStandIn::SheetAnswer::Declined, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace shopv2integration
