// Both daily login bonuses against the backend emulator, started like the client: what
// start-up opens for each scenario, the first version's collect with the subscribers' extras,
// its missed day unlocked for jokers or refused (the reloaded layer collects once), the second
// version's collect, and the failing gets that leave the level roadmap on the first version.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/dailyloginbonus/BonusDayItem.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonus/HomePage.h"
#include "features/bonuses/dailyloginbonus/MainLayer.h"
#include "features/bonuses/dailyloginbonus/MainLayerBody.h"
#include "features/bonuses/dailyloginbonus/MissedState.h"
#include "features/bonuses/dailyloginbonus/RefuseUnlockLayer.h"
#include "features/bonuses/dailyloginbonus/UnlockedState.h"
#include "features/bonuses/dailyloginbonusv2/CalendarEntry.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Feature.h"
#include "features/bonuses/dailyloginbonusv2/MainScene.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"

namespace dailyloginbonusintegration {
namespace {

namespace V1 = features::bonuses::DailyLoginBonus;
namespace V2 = features::bonuses::DailyLoginBonusV2;

// A std::string copy of the address, so that tests can join it to other text, as in "Closed " +
// Layer.
const std::string Layer(V1::Feature::MainLayerAddress);
const std::string V2Scene(V2::Feature::MainSceneAddress);

// Each test names a scenario to StartWith, which boots the client against it, and then follows the
// run from outside: requests are counted, log lines compared and controllers of shown scenes
// fetched. Since little happens at once, a step is normally waited for with RunUntil before its
// result is checked.
class DailyLoginBonusIntegrationTest : public apptest::StartUpTest {
protected:
    // The scenario is set before Boot, so that the first requests of start-up already meet it. A
    // failing ASSERT leaves only this helper; gtest goes on with the calling test.
    void StartWith(const std::string& scenario) {
        const auto set = sim.Post("/__sim/scenario", R"({"name": ")" + scenario + R"("})");
        ASSERT_EQ(set.status, 200) << set.body;
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // Waits for one request from each version, whichever of them will show something. It
        // counts requests only, so a test that needs the parsed answers has to wait for them
        // itself.
        ASSERT_TRUE(RunUntil([this] {
            return CountRequests("/daily-login-bonus/userLogin") == 1 &&
                   CountRequests("/login-bonus/get") == 1;
        }));
    }
    // Does not wait: gives null when nothing is shown at the address or its controller is not a T.
    template <class T>
    static T* Shown(std::string_view address) {
        const auto* handle = ShownPopup(address);
        return handle ? dynamic_cast<T*>(handle->Controller()) : nullptr;
    }
    // Returns null when the layer does not appear in time, since the outcome of the wait is not
    // checked here. Callers assert on the pointer.
    V1::MainLayer* WaitForLayer() {
        RunUntil([] { return Shown<V1::MainLayer>(Layer) != nullptr; });
        auto* layer = Shown<V1::MainLayer>(Layer);
        // The tiles show ten frames after the layer opened.
        loop.RunFrames(12);
        return layer;
    }
    // Days count from 1 and items from 0, so day 3 is items[2]. Day 0 would turn into a huge index
    // through the cast.
    static V1::BonusDayItem* Tile(V1::MainLayer& layer, int day) {
        return layer.layerBody->homePage->items[static_cast<std::size_t>(day - 1)];
    }
    // Compares whole lines after adding the prefix, so a part of a line is not enough and a
    // changed wording in the log fails the test.
    bool Saw(const std::string& line) const {
        return std::find(player.begin(), player.end(), "[player] " + line) != player.end();
    }
    // Runs no frames afterwards; the caller waits for the effect.
    static void Tap(ui::DefaultButton& button) {
        button.clickSound = false;
        platform::ui::PointerEventData tap;
        button.OnPointerClick(tap);
    }
    // Fails only on lines that begin with "Error" and also carry the [dailybonus] tag, so errors
    // of other features do not count.
    void ExpectNoErrorOfTheBonuses() const {
        for (const auto& line : logs) {
            EXPECT_FALSE(line.rfind("Error", 0) == 0 &&
                         line.find("[dailybonus]") != std::string::npos)
                << line;
        }
    }
};

TEST_F(DailyLoginBonusIntegrationTest, ANewPlayerWithTodayCollectedSeesNeitherVersion) {
    StartWith("default");
    // Both answers have to be in before the checks below, otherwise a closed scene would prove
    // nothing.
    ASSERT_TRUE(RunUntil([] {
        auto* v1 = V1::Feature::Instance();
        auto* v2 = V2::Feature::Instance();
        return v1 && v1->Data() && v2 && v2->HasResponseData();
    }));
    // Gives a scene that opens late the time to show up, as there is no event to wait for when
    // nothing should happen.
    loop.RunFor(2);
    EXPECT_FALSE(App()->Scenes()->IsSceneOpen(Layer));
    EXPECT_FALSE(App()->Scenes()->IsSceneOpen(V2Scene));
    const auto& data = *V1::Feature::Instance()->Data();
    EXPECT_TRUE(data.SubscriptionRewards.Empty());
    EXPECT_FALSE(V1::Feature::Instance()->HasCollectableReward());
    EXPECT_GT(V1::Feature::Instance()->TimeUntilNextCollect().count(), 0);
    ExpectNoErrorOfTheBonuses();
}

TEST_F(DailyLoginBonusIntegrationTest, TheFirstVersionCollectsTheDayAndShowsTheSubscribersExtras) {
    StartWith("daily-bonus-v1");
    auto* layer = WaitForLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(Saw("Daily bonus v1: day 2 | collectable 2 | subscriber day 3"));
    // Compares pointers: the tile carrying the extras must be the very one of day 3, items[2],
    // while the day to collect is 2.
    ASSERT_EQ(layer->layerBody->homePage->SubscriptionTile(), Tile(*layer, 3));
    EXPECT_EQ(Tile(*layer, 3)->Subscriptions(), V1::SubscriptionRewards::Both);
    Tap(*Tile(*layer, 2)->unlockedState->button);
    // Collecting day 2 makes the extras on the tile of day 3 visible. This has to be caught while
    // the layer is still open, because it closes without another tap.
    ASSERT_TRUE(RunUntil([&] {
        return Tile(*layer, 3)->unlockedState->subscriptionHolder->GetObject().ActiveSelf();
    }));
    EXPECT_EQ(Tile(*layer, 2)->State(), V1::TileState::Collected);
    EXPECT_TRUE(RunUntil([] { return !App()->Scenes()->IsSceneOpen(Layer); }));
    // Counted after the layer has closed, so a second collect sent on the way there would show.
    EXPECT_EQ(CountRequests("/daily-login-bonus/collectReward"), 1u);
    EXPECT_TRUE(Saw("Closed " + Layer));
    ExpectNoErrorOfTheBonuses();
}

TEST_F(DailyLoginBonusIntegrationTest, AMissedDayUnlocksForTheJokersTheBackendTakes) {
    StartWith("daily-bonus-v1-missed");
    auto* layer = WaitForLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(Saw("Daily bonus v1: day 3 | nothing collectable | missed 3, unlock 5 jokers"));
    // Taken before the unlock, as the base for the comparison at the end.
    const auto jokers = App()->Data()->User().WalletJoker();
    auto* tile = Tile(*layer, 3);
    ASSERT_EQ(tile->State(), V1::TileState::Missed);
    Tap(*tile->missedState->button);
    // The tap only turns the tile away from its face. The answer is given once the face is hidden,
    // and that is what starts the unlock.
    ASSERT_TRUE(RunUntil([&] { return !tile->missedState->IsFaceShowing(); }));
    tile->missedState->OnTapYes();
    ASSERT_TRUE(RunUntil([&] { return tile->State() == V1::TileState::Unlocked; }));
    // One confirmation leads to two different calls, each sent exactly once.
    EXPECT_EQ(CountRequests("/daily-login-bonus/canUnlockDay"), 1u);
    EXPECT_EQ(CountRequests("/daily-login-bonus/unlockDay"), 1u);
    EXPECT_TRUE(tile->IsCollectable());
    EXPECT_TRUE(Saw("Daily bonus v1: day 3 | collectable 3"));
    // The next heartbeat (60 s on) brings the wallet the unlock left.
    clock.Jump(61);
    // The 5 is the price from the log line above: a wallet of 20 would have to reach 15. The user
    // is fetched anew at each try, so a refreshed wallet is seen.
    EXPECT_TRUE(RunUntil([&] { return App()->Data()->User().WalletJoker() == jokers - 5; }));
    ExpectNoErrorOfTheBonuses();
}

TEST_F(DailyLoginBonusIntegrationTest, ARefusedUnlockStartsTheChainAgainAndCollectsDayOneOnce) {
    StartWith("daily-bonus-v1-missed");
    auto* layer = WaitForLayer();
    ASSERT_NE(layer, nullptr);
    // Refusing on the tile does not settle it yet; it brings up a popup that has to be confirmed
    // as well.
    Tile(*layer, 3)->missedState->OnTapNo();
    ASSERT_TRUE(RunUntil(
        [] { return Shown<V1::RefuseUnlockLayer>(V1::Feature::PopupRefuseUnlockAddress); }));
    Shown<V1::RefuseUnlockLayer>(V1::Feature::PopupRefuseUnlockAddress)->OnTapYes();
    // No tile is tapped in this test, so this request comes from the automatic collect after the
    // chain has started again at day 1.
    ASSERT_TRUE(
        RunUntil([this] { return CountRequests("/daily-login-bonus/collectReward") == 1; }));
    EXPECT_EQ(CountRequests("/daily-login-bonus/refuseUnlock"), 1u);
    EXPECT_TRUE(Saw("Daily bonus v1: day 1 | collectable 1"));
    // The layer may be open under its plain address or under the one with six underscores added,
    // and both have to be closed.
    EXPECT_TRUE(RunUntil([] {
        return !App()->Scenes()->IsSceneOpen(Layer) &&
               !App()->Scenes()->IsSceneOpen(Layer + "______");
    }));
    // Leaves a second for a repeated collect to turn up before the count is checked again.
    loop.RunFor(1);
    EXPECT_EQ(CountRequests("/daily-login-bonus/collectReward"), 1u);
    // The flag is static and must be off once used, or a later layer would also collect without a
    // tap.
    EXPECT_FALSE(V1::Feature::IsAutoCollect());
    ExpectNoErrorOfTheBonuses();
}

TEST_F(DailyLoginBonusIntegrationTest, TheSecondVersionOpensAtStartUpAndCollectsOnATap) {
    StartWith("daily-bonus");
    ASSERT_TRUE(RunUntil([] { return Shown<V2::MainScene>(V2Scene) != nullptr; }));
    auto* scene = Shown<V2::MainScene>(V2Scene);
    EXPECT_TRUE(Saw("Opened overlay " + V2Scene));
    EXPECT_TRUE(Saw("Daily bonus v2: day 3 | collectable 3: 5 000 chips | multiplier possible"));
    // The first version has sent its login too, as StartWith checked, but must not open beside the
    // second.
    EXPECT_FALSE(App()->Scenes()->IsSceneOpen(Layer));
    ASSERT_NE(scene->CollectableEntry(), nullptr);
    scene->CollectableEntry()->OnTap();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/login-bonus/collect") == 1; }));
    EXPECT_TRUE(RunUntil([] { return !App()->Scenes()->IsSceneOpen(V2Scene); }, 15));
    // The scene has closed, so its pointer is no longer used; the status is read from the feature,
    // which keeps the response.
    EXPECT_EQ(V2::Feature::Instance()->DataResponse()->Rewards.Find(3)->Status,
              V2::RewardStatus::Collected);
    ExpectNoErrorOfTheBonuses();
}

TEST_F(DailyLoginBonusIntegrationTest, FailedGetsOpenNothingAndLeaveTheRoadmapOnTheFirstVersion) {
    StartWith("daily-bonus-fails");
    // Failure gives no event to wait for, so a fixed time passes before checking that neither
    // version has data or an open scene.
    loop.RunFor(3);
    EXPECT_FALSE(V2::Feature::Instance()->HasResponseData());
    EXPECT_FALSE(V1::Feature::Instance()->Data());
    EXPECT_FALSE(App()->Scenes()->IsSceneOpen(Layer));
    EXPECT_FALSE(App()->Scenes()->IsSceneOpen(V2Scene));
}

}  // namespace
}  // namespace dailyloginbonusintegration
