// The booster inventory against the backend emulator, started like the client: the start-up
// load (the display shows the active booster), a buy whose push and answer raise Updated once
// per frame, a game round spending a spin of the active booster only, a refused chip buy still
// followed by a heartbeat, a free-booster booking that
// closes its layer only after the answer replaced the inventory, and "boosters-fail", under
// which nothing loads and the display's tap opens nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/FreeBoostersLayer.h"
#include "foundation/LocalStorage.h"
#include "foundation/UnixTime.h"

namespace boosterinventoryintegration {
namespace {

namespace BoosterInventoryV2 = features::progression::BoosterInventoryV2;
using BoosterInventoryV2::Feature;
using BoosterInventoryV2::ModifiedBy;

// Boots the client against the emulator and follows the booster inventory through real requests,
// pushes and popups. A test first calls StartWith, then usually Loaded, because the feature's
// inventory is there only after a successful load. From then on RunUntil polls for a visible
// effect: a held record, a request count, a shown popup or a line in the player output. Where a
// count matters it is noted before the action and compared afterwards, since start-up has already
// sent requests of its own.
class BoosterInventoryIntegrationTest : public apptest::StartUpTest {
protected:
    // The scenario is set before Boot so that the very first requests are answered under it. A
    // failed ASSERT leaves only this helper and not the calling test.
    void StartWith(const std::string& scenario) {
        const auto set = sim.Post("/__sim/scenario", R"({"name": ")" + scenario + R"("})");
        ASSERT_EQ(set.status, 200) << set.body;
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    }
    // Waits for the instance as well as its categories, which stay null until a load succeeds. It
    // therefore cannot be used under "boosters-fail".
    void Loaded() {
        ASSERT_TRUE(RunUntil([] {
            auto* feature = Feature::Instance();
            return feature && feature->BoosterCategories();
        }));
    }
    // Searches the lines collected so far, so an older line matches as well as the latest.
    bool Saw(const std::string& part) const {
        return std::any_of(player.begin(), player.end(),
                           [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
    // Past the session's 4 seconds between reloads (on the wall clock) since start-up's
    // heartbeat.
    void PassReloadPause() {
        const auto from = foundation::UnixTime::Now();
        ASSERT_TRUE(RunUntil([from] {
            return foundation::UnixTime::Now() - from > std::chrono::milliseconds(4200);
        }));
    }
    // Dereferences the lookup directly, so the inventory must be loaded and hold this booster.
    // Look it up again instead of keeping the reference, because a booking replaces the inventory.
    static const BoosterInventoryV2::BoosterData& Held(const std::string& type,
                                                       const std::string& multiplier) {
        return *Feature::Instance()->GetBooster(type, multiplier);
    }
};

TEST_F(BoosterInventoryIntegrationTest, StartUpLoadsTheInventoryAndTheDisplayShowsTheActiveOne) {
    StartWith("default");
    Loaded();
    // Start-up must ask for the inventory once, not once per interested part.
    EXPECT_EQ(CountRequests("/user-boosters-v2/getV2"), 1u);
    EXPECT_EQ(Feature::Instance()->ActiveBoosters().size(), 1u);
    EXPECT_TRUE(Feature::HasSaleBooster());
    // The display follows the inventory with some delay, so its line is waited for.
    EXPECT_TRUE(RunUntil([&] { return Saw("Booster display: xp-booster x2, 10 spins"); }));
}

TEST_F(BoosterInventoryIntegrationTest, AChipBuyMergesItsPushAndAnswerWithOneUpdatePerFrame) {
    StartWith("default");
    Loaded();
    auto* feature = Feature::Instance();
    std::vector<ModifiedBy> updates;
    int frameUpdates = 0;
    int most = 0;
    // The predicate below sets frameUpdates back to zero whenever it is polled, so most ends up as
    // the largest number of updates seen between two polls.
    auto token = feature->Updated.SubscribeScoped([&](Feature& f) {
        updates.push_back(f.LastModifiedBy());
        most = std::max(most, ++frameUpdates);
    });
    // A buy asks for a session reload, and within the pause after start-up's heartbeat that reload
    // would not go out.
    PassReloadPause();
    const auto heartbeats = CountRequests("/heartbeat");
    feature->SendBuyUserBoosterRequest("xp-booster", "3");
    ASSERT_TRUE(RunUntil([&] {
        frameUpdates = 0;
        // Unlock is the reason set by the buy's own answer; the push may already have raised an
        // update with another reason.
        return !updates.empty() && updates.back() == ModifiedBy::Unlock;
    }));
    // The player starts with 5 spins of x3, and the count must be 10 whether the push or the
    // answer is merged first.
    EXPECT_EQ(Held("xp-booster", "3").SpinCount, 10);
    EXPECT_EQ(most, 1);
    EXPECT_TRUE(RunUntil([&] { return CountRequests("/heartbeat") > heartbeats; }));
}

TEST_F(BoosterInventoryIntegrationTest, ASpinDecreaseAndACategoryPushInOneFrameRaiseOneUpdate) {
    StartWith("default");
    Loaded();
    auto* feature = Feature::Instance();
    std::vector<ModifiedBy> updates;
    auto token = feature->Updated.SubscribeScoped(
        [&](Feature& f) { updates.push_back(f.LastModifiedBy()); });
    const std::string user = App()->Data()->User().Id();
    // Ends in the middle of the message: a push appends its payload object and then closes the
    // argument, the list and the message with "}]}".
    const std::string head =
        R"({"userId":")" + user +
        R"(","event":"message","args":[{"s":"suite","target":"user","type":"user-boosters","payload":)";
    sim.Push(head +
             R"({"event":"booster-spin-decrease","updates":[{"type":"xp-booster","multiplier":"2",)"
             R"("spinCount":7,"status":"active"}]}}]})");
    sim.Push(head +
             R"({"any":{"boosters":[{"type":"xp-booster","multiplier":"3","status":"active",)"
             R"("spinCount":44}]}}}]})");
    // The second push was sent last, so its value of 44 signals that the first one has been
    // handled too.
    ASSERT_TRUE(RunUntil([&] { return Held("xp-booster", "3").SpinCount == 44; }));
    loop.RunFrames(2);
    EXPECT_EQ(Held("xp-booster", "2").SpinCount, 7);
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), ModifiedBy::SocketUpdate);
    // The pushes travel over a connection and may land in different frames, so two updates are
    // allowed but no more.
    EXPECT_LE(updates.size(), 2u);
}

TEST_F(BoosterInventoryIntegrationTest, AGameRoundSpendsOneSpinOfEveryActiveBoosterOnly) {
    StartWith("default");
    Loaded();
    auto& games = App()->Data()->Games();
    bool session = false;
    // The callback receives null when no session was created; the flag then stays false and the
    // wait below fails.
    games.CreateGameSession(
        "5f1a0c09", [&](const auto& created) { session = created != nullptr; }, 500);
    ASSERT_TRUE(RunUntil([&] { return session; }));
    // Copies of the counts, taken once the session stands, so the later comparison sees only what
    // the round changed.
    const auto active = Held("xp-booster", "2").SpinCount;
    const auto open = Held("rudevav-booster", "3").SpinCount;
    ASSERT_TRUE(active.has_value());
    const std::string user = App()->Data()->User().Id();
    // The emulator plays the round for this user, so the client learns of the spent spin from
    // outside.
    const auto round = sim.Post("/__sim/round", R"({"userId": ")" + user + R"("})");
    ASSERT_EQ(round.status, 200) << round.body;
    ASSERT_TRUE(RunUntil([&] { return Held("xp-booster", "2").SpinCount == *active - 1; }));
    // Gives a wrong change to the open booster, or a late display line, time to appear before it
    // is checked.
    loop.RunFrames(2);
    EXPECT_EQ(Held("rudevav-booster", "3").SpinCount, open);
    EXPECT_TRUE(Saw("Booster display: xp-booster x2, " + std::to_string(*active - 1) + " spins"));
}

TEST_F(BoosterInventoryIntegrationTest, TheFirstOpeningShowsTheSplashAndBuildsTheRowsAfterIt) {
    StartWith("default");
    Loaded();
    const std::string splash(Feature::SplashscreenLayerPath);
    const std::string free(Feature::FreeBoostersLayerPath);
    Feature::Instance()->OpenInventoryScene("");
    ASSERT_TRUE(RunUntil([&] { return ShownPopup(splash) != nullptr; }));
    EXPECT_FALSE(Saw("Booster inventory |"));
    // The splash, the free boosters layer and the rows come strictly one after the other. Each
    // popup has to be closed to let the next step start, and the inventory line must be absent
    // until both are gone.
    ShownPopup(splash)->Controller()->CloseScene();
    ASSERT_TRUE(RunUntil([&] { return ShownPopup(free) != nullptr; }));
    EXPECT_FALSE(Saw("Booster inventory |"));
    ShownPopup(free)->Controller()->CloseScene();
    ASSERT_TRUE(RunUntil([&] { return Saw("Booster inventory |"); }));
    // One string pins down the order of the rows and, for each booster, its multiplier, status and
    // spin count.
    EXPECT_TRUE(
        Saw("Booster inventory | xp-booster: x2 active 10, x3 open 5, x5 none | "
            "personal-rudevav-booster: x2 none, x3 none | rudevav-booster: x2 none, x3 "
            "open 3 | spincup-booster: x2 open 3 | symbols-booster: x2 none | piggy-bank-booster: "
            "x2 open 4"));
    // The fallback is 0, so a 1 shows that a value was stored.
    EXPECT_EQ(foundation::LocalStorage::GetPlayerPref("First", 0), 1);
}

TEST_F(BoosterInventoryIntegrationTest, ARefusedChipBuyIsStillFollowedByAHeartbeat) {
    StartWith("default");
    Loaded();
    // Without the pause the missing heartbeat could be blamed on the reload limit instead of the
    // refused buy.
    PassReloadPause();
    const auto heartbeats = CountRequests("/heartbeat");
    Feature::Instance()->SendBuyUserBoosterRequest("rudevav-booster", "2");
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/heartbeat") > heartbeats; }));
    EXPECT_EQ(CountRequests("/user-boosters-v2/buyV2"), 1u);
    EXPECT_EQ(Held("rudevav-booster", "2").Status(), BoosterInventoryV2::BoosterStatus::None);
}

TEST_F(BoosterInventoryIntegrationTest, TheFreeBoosterLayerClosesOnlyAfterTheBookingAnswer) {
    StartWith("default");
    Loaded();
    auto* feature = Feature::Instance();
    BoosterInventoryV2::BoosterList free;
    bool answered = false;
    // The list is copied out of the callback because the layer is opened with it later.
    feature->SendFreeBoostersRequest([&](const BoosterInventoryV2::BoosterList& list) {
        free = list;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_EQ(free.size(), 2u);
    const std::string layer(Feature::FreeBoostersLayerPath);
    feature->OpenFreeBoostersLayer(free);
    ASSERT_TRUE(RunUntil([&] { return ShownPopup(layer) != nullptr; }));
    auto* controller =
        dynamic_cast<BoosterInventoryV2::FreeBoostersLayer*>(ShownPopup(layer)->Controller());
    ASSERT_NE(controller, nullptr);
    // Kept to compare identity: the booking must put a new inventory in place of this one.
    const auto inventory = feature->BoosterCategories();
    controller->OnTapCollect();
    // No frame has run since the tap, so the answer cannot have arrived and the layer must still
    // be up.
    EXPECT_NE(ShownPopup(layer), nullptr);
    ASSERT_TRUE(RunUntil([&] { return ShownPopup(layer) == nullptr; }));
    EXPECT_NE(feature->BoosterCategories(), inventory);
    // The emulator also pushes the booked category; that push may land after the answer.
    const auto by = feature->LastModifiedBy();
    EXPECT_TRUE(by == ModifiedBy::BookFreeBoosters || by == ModifiedBy::SocketUpdate)
        << static_cast<int>(by);
    // The booster was not owned at the start, so the 3 spins come from the booking.
    EXPECT_EQ(Held("rudevav-booster", "2").SpinCount, 3);
}

TEST_F(BoosterInventoryIntegrationTest, UnderBoostersFailNothingLoadsAndATapOpensNothing) {
    StartWith("boosters-fail");
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/user-boosters-v2/getV2") >= 1; }));
    ASSERT_TRUE(RunUntil([&] { return Saw("Booster display: none"); }));
    Feature::Instance()->OpenInventoryScene("");
    // With nothing held, opening the inventory asks the backend again, which shows as a second
    // request.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/user-boosters-v2/getV2") >= 2; }));
    // Leaves time for the scene to open by mistake before its absence is checked.
    loop.RunFor(1.0);
    EXPECT_EQ(Feature::Instance()->BoosterCategories(), nullptr);
    EXPECT_FALSE(App()->Scenes()->IsSceneOpen(std::string(Feature::InventoryScenePath)));
    EXPECT_GE(CountLogs("user-boosters-v2/getV2"), 1u);
}

}  // namespace
}  // namespace boosterinventoryintegration
