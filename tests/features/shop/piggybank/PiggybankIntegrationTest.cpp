// The piggy bank against the backend emulator: a paid crack from the main scene (the request
// order, the cart in the store's open call, the reward and the stamp), a later unrelated
// purchase that plays nothing, a free crack without the store, and a failing pre-buy that
// leaves the scene as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/StartUpFixture.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/piggybank/PiggybankFeature.h"
#include "features/shop/piggybank/PiggybankScene.h"
#include "features/shop/piggybank/RewardScreen.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Object.h"

namespace piggybankintegration {
namespace {

using features::shop::Piggybank::Feature;
using features::shop::Piggybank::ModifiedBy;
using features::shop::Piggybank::PiggybankScene;

// Boots the whole app for each test, waits for the feature and the payment layer, opens the main
// scene and then acts on it as a player would. The outcome is read from two sides: the request log
// in sim, through PathsFromBuy, BodyOf and CountRequests, and the scene itself, through Scene and
// RewardShown. The scene is looked up afresh at each call, because collecting the reward closes
// it. A scenario has to be chosen before StartAndOpen, since booting already loads the feature's
// data.
class PiggybankIntegrationTest : public apptest::StartUpTest {
protected:
    // The order of the waits matters: Feature::Instance() is tested before it is dereferenced, the
    // data must be there before the scene is opened, and payment must be ready because a test may
    // buy at once. The function has to stay void, as the ASSERT macros return from it on failure.
    void StartAndOpen() {
        app::Main::Boot(loop);
        ASSERT_TRUE(RunUntil(&Started));
        ASSERT_TRUE(RunUntil([] { return Feature::Instance() && Feature::Instance()->HasData(); }));
        ASSERT_TRUE(RunUntil([] { return core::payment::PaymentManager::IsInitialized(); }));
        Feature::Instance()->OpenMainScene("");
        ASSERT_TRUE(RunUntil([] { return Scene() && Shown(); }));
    }
    // Gives null while no manager runs, before the scene is activated, after it has closed, or if
    // the controller has another type, so it also serves as a wait condition. Once a manager is
    // running, the feature must exist, because it supplies the path.
    static PiggybankScene* Scene() {
        auto* scenes = core::scenes::ScenesManager::Running();
        const auto* handle =
            scenes ? scenes->FindSceneHandle(Feature::Instance()->DefaultScenePath()) : nullptr;
        return handle && handle->IsActivated() ? dynamic_cast<PiggybankScene*>(handle->Controller())
                                               : nullptr;
    }
    // Dereferences the scene, so Scene() has to be checked first, as the wait in StartAndOpen
    // does.
    static bool Shown() { return Scene()->content->ActiveSelf(); }
    static bool RewardShown() {
        auto* scene = Scene();
        return scene && scene->rewardScreen->GetObject().ActiveSelf();
    }
    // The paths of the emulator's log from the first "piggy-bank/buy" on, without heartbeats.
    std::vector<std::string> PathsFromBuy() const {
        std::vector<std::string> paths;
        for (const auto& path : RequestPaths()) {
            // The filled list doubles as the flag that the buy has been seen: a log of get, buy,
            // crack gives buy, crack. A second buy would be kept too, so a repeated request shows
            // up in the comparison.
            if (path == "/piggy-bank/buy" || !paths.empty()) {
                // The calendars read themselves after every store purchase.
                if (path != "/heartbeat" && path.rfind("/cdn/", 0) != 0 &&
                    path != "/offers/trigger" && path != "/games/lobbyClusters" &&
                    path.rfind("/daily-bonus-calendar2/", 0) != 0 &&
                    path.rfind("/plus-calendar/", 0) != 0) {
                    paths.push_back(path);
                }
            }
        }
        return paths;
    }
    // Takes the first request with this path and dumps its body as text, which callers parse
    // again. Later requests to the same path are ignored, and a path not in the log gives an empty
    // string.
    std::string BodyOf(const std::string& path) const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == path) {
                return log.At(i)["json"].Dump();
            }
        }
        return {};
    }
};

TEST_F(PiggybankIntegrationTest, APaidCrackBuysTheStageWithItsCartThenCollectsAndStamps) {
    StartAndOpen();
    EXPECT_EQ(Feature::Instance()->Data().SelectedStage, 1);
    Feature::Instance()->StartBuyProcess();
    auto& store = platform->Store();
    ASSERT_TRUE(RunUntil([&] { return store.IsPaymentSheetOpen(); }));
    const auto open = foundation::json::Value::Parse(BodyOf("/purchase/playstore/open"));
    EXPECT_TRUE(open["shopping_cart_id"].IsString());
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the cart id open.
    EXPECT_EQ(open["shopping_cart_id"].AsString().rfind("piggy-cart-", 0), 0U);
    EXPECT_FALSE(open.Has("shop_item_slug"));
    EXPECT_EQ(open["product_id"].AsString(), "offer_199_playstore");
    EXPECT_EQ(foundation::json::Value::Parse(BodyOf("/piggy-bank/buy"))["stage"].AsInt64(), 1);
    store.CompletePurchase();
    ASSERT_TRUE(RunUntil(&RewardShown, 30));
    EXPECT_EQ(Scene()->RewardStage(), 1);
    EXPECT_EQ(Scene()->rewardScreen->Shown(), 500000);

    Scene()->OnRewardScreenCollectClicked();
    ASSERT_TRUE(RunUntil([] { return Scene() == nullptr; }, 30));
    // The last get may still be on its way when the scene is gone, so the list is compared once it
    // has arrived. One get is expected after the buy, which leaves at least two before it.
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/piggy-bank/get") >= 3; }));
    EXPECT_EQ(PathsFromBuy(),
              (std::vector<std::string>{"/piggy-bank/buy", "/purchase/playstore/open",
                                        "/purchase/playstore/close", "/piggy-bank/crack",
                                        "/piggy-bank/get"}));
    EXPECT_EQ(Feature::Instance()->Data().Stamps, 1);

    // The handler holds its own share of the list, so the list stays valid for as long as the
    // subscription does.
    const auto updates = std::make_shared<std::vector<ModifiedBy>>();
    auto watch = Feature::Instance()->Updated.SubscribeScoped(
        [updates](Feature& f) { updates->push_back(f.Data().ModifiedBy); });
    App()->Payment()->PurchaseOffer(999, "");
    ASSERT_TRUE(RunUntil([&] { return store.IsPaymentSheetOpen(); }));
    store.CompletePurchase();
    // The first close belongs to the crack, so the second marks the end of this purchase. The
    // extra frames then give a wrongly triggered update time to arrive.
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/purchase/playstore/close") == 2; }));
    loop.RunFrames(30);
    EXPECT_EQ(std::count(updates->begin(), updates->end(), ModifiedBy::PaymentSucceeded), 0)
        << "a later shop purchase plays no crack";
}

TEST_F(PiggybankIntegrationTest, AFreeCrackNeedsNoStorePurchase) {
    sim.Scenario("piggy-free");
    StartAndOpen();
    Feature::Instance()->FreeUnlockProcess();
    ASSERT_TRUE(RunUntil(&RewardShown, 30));
    // The count covers the log since boot, not just the time after the unlock.
    EXPECT_EQ(CountRequests("/purchase/playstore/open"), 0U);
    EXPECT_FALSE(platform->Store().IsPaymentSheetOpen());
}

TEST_F(PiggybankIntegrationTest, AFailingPreBuyLeavesTheSceneAsItWas) {
    sim.Scenario("piggy-buy-fails");
    StartAndOpen();
    Feature::Instance()->StartBuyProcess();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/piggy-bank/buy") == 1; }));
    // The request is logged before its failure has been handled; these frames leave room for the
    // answer and for a retry, if there were one.
    loop.RunFrames(60);
    EXPECT_FALSE(platform->Store().IsPaymentSheetOpen());
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(CountRequests("/piggy-bank/buy"), 1U) << "no retry of a server error";
}

}  // namespace
}  // namespace piggybankintegration
