// The achievements against the backend emulator: the start-up loads the overview (the player
// line), the gem balance comes from "premiumshop/userinit", and an "achievement-finished" push
// raises the unlock toast, tracks UnlockAchievement once and writes a new player line. The
// overlay opens from the toast and from both profiles' cards and fetches its categories again
// after a reopening; the gem shop's close reloads after a purchase only (the session at most
// once per 4 s), and an offer that stays ended is asked for once every 5 seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/app/Session.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/scenes/ScenesManager.h"
#include "features/profile/achievements/AchievementScene.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsFeatureCard.h"
#include "features/profile/achievements/ProfileAchievementFeature.h"
#include "features/profile/achievements/ShopItemPrefab.h"
#include "features/profile/achievements/ShopPopupScene.h"
#include "features/profile/achievements/UnlockAchievementNotificationPrefab.h"
#include "features/profile/legacy/ProfileOverlay.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace achievementsintegration {
namespace {

namespace Achievements = features::profile::Achievements;
namespace TrophyShop = features::progression::TrophyShop;

// Runs the started app and observes it from outside: through the lines in player and logs, the
// number of requests sent, and the open scenes. Since answers arrive in their own time, the
// helpers wait for a condition instead of a fixed number of frames.
class AchievementsIntegrationTest : public apptest::StartUpTest {
protected:
    // The overlay's side icons load the games' pictures as it builds.
    void TearDown() override {
        // Waited for before the base class tears the app down, so that no picture is still loading
        // at that point.
        EXPECT_TRUE(RunUntil(&NoRemoteLoadPending));
        apptest::StartUpTest::TearDown();
    }
    // Counts lines, not occurrences: a line that contains the text twice adds one.
    std::size_t Count(const std::vector<std::string>& lines, const std::string& part) const {
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(),
            [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // Started, with the overview and the gem balance in.
    void BootWithAchievements() {
        // The ASSERTs leave this helper only. A test goes on after a failure here, with the
        // failure recorded.
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // The instances, the controller and its data appear at different times during start-up, so
        // each pointer is tested before it is used. 120 is the gem balance the emulator starts
        // with.
        ASSERT_TRUE(RunUntil([] {
            auto* feature = Achievements::Feature::Instance();
            auto* shop = TrophyShop::Feature::Instance();
            return feature && feature->DataController() &&
                   feature->DataController()->UserOverviewData && shop && shop->GemsWallet() == 120;
        })) << ::testing::PrintToString(player);
    }
    static bool OverlayOpen() {
        // A handle alone is not enough: a scene that is known but not yet activated counts as
        // closed.
        const auto* handle = App()->Scenes()->FindSceneHandle(Achievements::Feature::MainScene);
        return handle && handle->IsActivated();
    }
    static Achievements::ShopPopupScene* ShopPopup() {
        const auto* handle = ShownPopup(Achievements::Feature::ShopPopupScene);
        // Null stands for two cases, no such popup on show or a controller of another type.
        // Waiting code can therefore poll this function from the first frame.
        return handle ? dynamic_cast<Achievements::ShopPopupScene*>(handle->Controller()) : nullptr;
    }
    // Opens the overlay and its gem shop, and waits for the shop's items.
    Achievements::ShopPopupScene* OpenShop() {
        // The overlay is opened only if it is closed, so a test can open the shop several times in
        // a row on the same overlay. Waits use EXPECT here because ASSERT needs a function without
        // a return value; callers check the returned pointer themselves.
        auto* feature = Achievements::Feature::Instance();
        if (!OverlayOpen()) {
            feature->OpenMainScene("");
            EXPECT_TRUE(RunUntil(&OverlayOpen));
        }
        feature->ShowShopPopUp();
        // The popup exists before its offer has arrived. Waiting for items as well lets callers
        // take the first one without a further wait.
        EXPECT_TRUE(RunUntil([] { return ShopPopup() && !ShopPopup()->Items().empty(); }))
            << ::testing::PrintToString(player);
        return ShopPopup();
    }
    void CloseShop() {
        // The popup must be open. This returns once it is gone, while requests sent by the closing
        // may still be on their way.
        ShopPopup()->OnClickCloseButton();
        ASSERT_TRUE(RunUntil([] { return ShopPopup() == nullptr; }));
    }
    // The counts run from the start of the app, so a single value says little; tests compare two
    // snapshots.
    struct Reloads {
        std::size_t heartbeats, clusters, goldenSlots;
    };
    Reloads Counted() const {
        // The order must match the fields. All three have the same type, so a swap would compile
        // and mix up the counters.
        return {CountRequests("/heartbeat"), CountRequests("/games/lobbyClusters"),
                CountRequests("/golden-slots/get")};
    }
    // The session's last reload lies more than 4 s back.
    void AfterReloadPause() {
        // Half a second more than the 4 s during which the session refuses another reload.
        const double until = platform::engine::Time::Now() + 4.5;
        ASSERT_TRUE(RunUntil([until] { return platform::engine::Time::Now() >= until; }, 10));
    }
    // Every call sent so far has reached the emulator: a summary sent now has come back.
    void Settle() {
        // Used before checking that something was not sent. The count is taken before the summary
        // goes out, so its increase can only come from a later arrival, and by then the earlier
        // calls are in as well.
        const auto before = CountRequests("/achievements/user/summary");
        Achievements::Feature::Instance()->DataController()->RequestUserSummary();
        ASSERT_TRUE(RunUntil([&] { return CountRequests("/achievements/user/summary") > before; }));
        loop.RunFrames(5);
    }
};

TEST_F(AchievementsIntegrationTest, APushedUnlockShowsTheToastAndTracksOnce) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    // The push needs an open socket, and the start-up's player line has to be there first, because
    // the check below looks for the changed line after it.
    ASSERT_TRUE(RunUntil([&] {
        auto* app = App();
        return app && app->Socket() &&
               app->Socket()->SocketState() == platform::net::SocketIoState::Open &&
               Count(player, "Achievements: rank 3 | 1200 / 2000 points | 2 to collect") == 1;
    })) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([] {
        auto* shop = TrophyShop::Feature::Instance();
        return shop && shop->GemsWallet() == 120;
    }));

    // The push is addressed to a user, so the id has to be the one this session received.
    const std::string userId = App()->Data()->User().Id();
    const auto pushed =
        sim.Post("/__sim/achievement",
                 R"({"userId": ")" + userId + R"(", "event": "achievement-finished"})");
    ASSERT_EQ(pushed.status, 200) << pushed.body;
    // The awaited line differs from the start-up line only in its last number: "2 to collect"
    // becomes "3 to collect". Comparing the whole text keeps the earlier line from ending the
    // wait.
    ASSERT_TRUE(RunUntil([&] {
        return Count(player, "Toast: Spin master | ") == 1 &&
               Count(player, "Achievements: rank 3 | 1200 / 2000 points | 3 to collect") == 1;
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(Count(logs, "Requested to track kpi event type: UnlockAchievement"), 1U);
    // The id is the achievement slug, the category slug and the game slug joined without
    // separators: "spin-master" + "games-general" + an empty game.
    const auto record = Achievements::Feature::Instance()->DataController()->GetAchievementData(
        "spin-mastergames-general");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsUnlocked());
    // No error of the feature, its content included.
    for (const auto& line : logs) {
        // rfind with position 0 tests whether the line begins with "Error". It fails the test only
        // if it also mentions the achievements, so errors of other features are let through.
        EXPECT_FALSE(line.rfind("Error", 0) == 0 && line.find("achievements") != std::string::npos)
            << line;
    }
}

TEST_F(AchievementsIntegrationTest, TheToastOfAFeatureAchievementOpensItsCategoryInTheOverlay) {
    BootWithAchievements();
    // The helper above waits for the data but not for the socket, and without the socket the push
    // would not arrive.
    ASSERT_TRUE(RunUntil([&] {
        return App()->Socket() &&
               App()->Socket()->SocketState() == platform::net::SocketIoState::Open;
    }));
    const std::string userId = App()->Data()->User().Id();
    // Names a particular achievement and finishes a stage of it, unlike the test before, which
    // lets the emulator choose and finishes the whole achievement.
    const auto pushed = sim.Post("/__sim/achievement", R"({"userId": ")" + userId +
                                                           R"(", "slug": "daily-collector", )"
                                                           R"("event": "stage-finished"})");
    ASSERT_EQ(pushed.status, 200) << pushed.body;
    // Filled in by the waiting condition below, through the captured reference. The toast belongs
    // to its popup, so the pointer is good only while that popup lives.
    Achievements::UnlockAchievementNotificationPrefab* toast = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // The toast is looked for inside each popup on show, as it may sit below the popup's own
        // object. Empty entries can occur in the list and are passed over.
        for (auto* popup : App()->Scenes()->CurrentPopupScenes()) {
            if (!popup) {
                continue;
            }
            auto found =
                popup->GetObject()
                    .GetComponentsInChildren<Achievements::UnlockAchievementNotificationPrefab>(
                        true);
            if (!found.empty()) {
                toast = found.front();
            }
        }
        return toast != nullptr;
    })) << ::testing::PrintToString(player);
    // Pressed once it shows its achievement.
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Toast: Daily collector") == 1; }));
    toast->OnPressShowMore();
    // The features area, straight into the toast's sub-category.
    ASSERT_TRUE(RunUntil([&] {
        // At least one, since the line may be written again when the view redraws.
        return Count(player, "Achievements features: Daily collector") >= 1;
    })) << ::testing::PrintToString(player);
    auto* feature = Achievements::Feature::Instance();
    // The category line alone would not show which area has the focus, so that is checked
    // separately.
    EXPECT_EQ(feature->DataController()->GetFocusedCategoryType(),
              Achievements::Feature::FocusedCategoryTypes::Features);
    EXPECT_TRUE(feature->StartUpSubCategory.empty());  // cleared once opened
    for (const auto& line : logs) {
        EXPECT_FALSE(line.rfind("Error", 0) == 0 && line.find("achievements") != std::string::npos)
            << line;
    }
}

// Three closings of the shop: without a purchase, after a purchase, and after a purchase with a
// session reload just before. Each purchase costs 50 gems, so the balance runs 120, 70, 20.
TEST_F(AchievementsIntegrationTest, ClosingTheGemShopReloadsOnlyAfterAPurchase) {
    BootWithAchievements();
    // Without a purchase: nothing is reloaded.
    ASSERT_NE(OpenShop(), nullptr);
    // Taken with the shop already open, so that requests caused by the opening are not counted
    // against the closing.
    const auto before = Counted();
    CloseShop();
    // Equal counts mean something only when nothing is still on its way; without this, a late
    // reload would go unnoticed.
    Settle();
    EXPECT_EQ(Counted().heartbeats, before.heartbeats);
    EXPECT_EQ(Counted().clusters, before.clusters);
    EXPECT_EQ(Counted().goldenSlots, before.goldenSlots);

    // A purchase: the session, the lobby clusters and the golden slot on closing.
    auto* shop = OpenShop();
    // Stops here on null, since the next line reads through the pointer.
    ASSERT_NE(shop, nullptr);
    auto* card = shop->Items().front();
    card->ShowPurchaseOverlay();
    card->BuyReward();
    // The new balance, 120 - 50 = 70, arrives with the purchase's answer. The line awaited next
    // shows that the popup has drawn it too.
    ASSERT_TRUE(RunUntil([] { return TrophyShop::Feature::Instance()->GemsWallet() == 70; }));
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Gem shop: 70 gems | item-501 50") == 1; }))
        << ::testing::PrintToString(player);
    // Without this pause a reload from the start-up could still block the heartbeat that the
    // closing is expected to send.
    AfterReloadPause();
    // Taken after the purchase and before the closing, so the increases below belong to the
    // closing.
    const auto bought = Counted();
    CloseShop();
    ASSERT_TRUE(RunUntil([&] {
        // One snapshot for all three comparisons, so they judge the same moment.
        const auto now = Counted();
        return now.heartbeats > bought.heartbeats && now.clusters > bought.clusters &&
               now.goldenSlots > bought.goldenSlots;
    })) << ::testing::PrintToString(RequestPaths());

    // A reload less than 4 s before the close: no second heartbeat, the rest as before.
    shop = OpenShop();
    // The earlier popup is closed, so the shop and its first card are fetched again; the old
    // pointers must not be used.
    ASSERT_NE(shop, nullptr);
    card = shop->Items().front();
    card->ShowPurchaseOverlay();
    card->BuyReward();
    ASSERT_TRUE(RunUntil([] { return TrophyShop::Feature::Instance()->GemsWallet() == 20; }));
    // The order matters. The pause lets the explicit reload below go through, Settle brings in
    // what is still travelling, and the snapshot then comes directly before the reload.
    AfterReloadPause();
    Settle();
    const auto again = Counted();
    // Sends the one heartbeat expected here and starts the 4 s anew, so that the closing right
    // after it falls within them.
    App()->Session()->Reload(false);
    CloseShop();
    ASSERT_TRUE(RunUntil([&] {
        const auto now = Counted();
        // The pause applies to the session alone; clusters and golden slots are still fetched on
        // closing.
        return now.clusters > again.clusters && now.goldenSlots > again.goldenSlots;
    }));
    Settle();
    // The one extra heartbeat is the test's own reload. A count of two more would mean the closing
    // had sent another.
    EXPECT_EQ(Counted().heartbeats, again.heartbeats + 1);
}

TEST_F(AchievementsIntegrationTest, AnOfferThatStaysEndedIsAskedForOnceEveryFiveSeconds) {
    // Set before the app starts, so that the first offer it asks for is already the ended one.
    const auto set = sim.Post("/__sim/scenario", R"({"name": "achievements-offer-ended"})");
    ASSERT_EQ(set.status, 200) << set.body;
    BootWithAchievements();
    auto* feature = Achievements::Feature::Instance();
    feature->OpenMainScene("");
    ASSERT_TRUE(RunUntil(&OverlayOpen));
    // Counted after the overlay has opened and before the shop does, so the difference is the
    // popup's own requests.
    const auto before = CountRequests("/premiumshop/items");
    feature->ShowShopPopUp();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/premiumshop/items") == before + 1; }));
    const double first = platform::engine::Time::Now();
    // Two more requests after the first make two waits of 5 s, about 10 s together.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/premiumshop/items") == before + 3; }, 30));
    const double elapsed = platform::engine::Time::Now() - first;
    // The bounds lie around those 10 s: a little less for the frames between sending and noticing,
    // somewhat more for slow answers. Asking at once after each answer would finish far below 9.5
    // s.
    EXPECT_GE(elapsed, 9.5);
    EXPECT_LT(elapsed, 12.5);
    ASSERT_NE(ShopPopup(), nullptr);
    // The popup stays open while it asks again, but the ended offer's items are not shown.
    EXPECT_TRUE(ShopPopup()->Items().empty());
}

TEST_F(AchievementsIntegrationTest, TheOverlayOpensFromBothProfilesAndFetchesAgainAfterAReopening) {
    BootWithAchievements();
    auto* scenes = App()->Scenes();
    namespace ProfileV2 = features::profile::ProfileV2;
    scenes->ShowOverlayScene(std::string(ProfileV2::ProfileScene::Address));
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Profile cards: achievements ") >= 1; }))
        << ::testing::PrintToString(player);
    // Searched for in the overlay's children, where the profile builds its cards. Exactly one is
    // expected, so a card built twice fails here.
    auto cards = scenes->CurrentOverlayScene()
                     ->GetObject()
                     .GetComponentsInChildren<Achievements::AchievementsFeature>(true);
    ASSERT_EQ(cards.size(), 1U);
    ASSERT_TRUE(cards.front()->Available());
    cards.front()->OpenFeature();
    ASSERT_TRUE(RunUntil(&OverlayOpen)) << ::testing::PrintToString(player);

    // The features area asks for its category; closed and opened again, it asks again.
    auto* feature = Achievements::Feature::Instance();
    // The reference for both checks below: one more after the first visit, two more after the
    // second.
    const auto categories = CountRequests("/achievements/user/category");
    feature->FireSwitchCategoryBySlug("features");
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Achievements features: ") >= 1; }))
        << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/achievements/user/category"), categories + 1);
    // Closing the overlay must end the use of the loaded categories; the second visit tests this.
    scenes->CloseScene(std::string(Achievements::Feature::MainScene));
    ASSERT_TRUE(RunUntil([] { return !OverlayOpen(); }));

    scenes->ShowOverlayScene(std::string(features::profile::Profile::Profile::Address));
    // Right after the call there may be no current overlay, or one whose card is missing or not
    // yet available. The whole search is therefore repeated until it succeeds.
    ASSERT_TRUE(RunUntil([&] {
        auto* overlay = scenes->CurrentOverlayScene();
        if (!overlay) {
            return false;
        }
        auto old =
            overlay->GetObject().GetComponentsInChildren<Achievements::ProfileAchievementFeature>(
                true);
        return !old.empty() && old.front()->Available();
    })) << ::testing::PrintToString(player);
    // Looked up again because the list found above lived only inside the waiting condition.
    scenes->CurrentOverlayScene()
        ->GetObject()
        .GetComponentsInChildren<Achievements::ProfileAchievementFeature>(true)
        .front()
        ->OpenFeature();
    ASSERT_TRUE(RunUntil(&OverlayOpen)) << ::testing::PrintToString(player);
    const auto overviews = CountRequests("/achievements/user/overview");
    feature->FireSwitchCategoryBySlug("features");
    ASSERT_TRUE(RunUntil([&] {
        // Had the category been kept from the first visit, the count would stay at one more and
        // this wait would fail.
        return CountRequests("/achievements/user/category") == categories + 2;
    })) << ::testing::PrintToString(RequestPaths());
    EXPECT_GE(overviews, 3U);  // start-up and each opening
    for (const auto& line : logs) {
        EXPECT_FALSE(line.rfind("Error", 0) == 0 && line.find("achievements") != std::string::npos)
            << line;
    }
}

}  // namespace
}  // namespace achievementsintegration
