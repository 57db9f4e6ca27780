// The journey against the backend emulator: a new player without a journey, the free map
// started from the selection into its first node's game, the task pushes of the emulator's
// control reaching the parser and the status, and the money map bought through the store
// stand-in, whose close starts the journey at the emulator.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/StartUpFixture.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/rudevavjourney/MapSelectButton.h"
#include "features/leagues/rudevavjourney/MapSelectScene.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "ui/BuyButton.h"

namespace journeyintegration {
namespace {

namespace RudevavJourney = features::leagues::RudevavJourney;
using RudevavJourney::Feature;
using RudevavJourney::MapSelectScene;
using Status = RudevavJourney::Enums::JourneyStatus;

class JourneyIntegrationTest : public apptest::StartUpTest {
protected:
    // Waits in two stages: for the start-up to finish, then for an open socket together with a
    // feature that has its first status and its socket parser. The tests read the status and
    // subscribe to the parser right afterwards, so dropping one of these conditions would let them
    // run too early.
    void StartAndConnect() {
        app::Main::Boot(loop);
        ASSERT_TRUE(RunUntil(&Started));
        // Polled while the application is still coming up, so each pointer is tested before it is
        // used.
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            auto* feature = Feature::Instance();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open && feature &&
                   feature->HasStatus() && feature->SocketParser();
        }));
    }
    // Null in each state short of usable: no manager, no handle, a scene that isn't activated,
    // another controller type, or a scene that isn't built yet. Tests can therefore wait for a
    // non-null result after opening and for null after closing.
    static MapSelectScene* Selection() {
        auto* scenes = core::scenes::ScenesManager::Running();
        const auto* handle =
            scenes ? scenes->FindSceneHandle(Feature::MapSelectionAddress) : nullptr;
        auto* scene = handle && handle->IsActivated()
                          ? dynamic_cast<MapSelectScene*>(handle->Controller())
                          : nullptr;
        return scene && scene->IsBuilt() ? scene : nullptr;
    }
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. A timeout
    // therefore still returns, with null, and the callers assert on that.
    MapSelectScene* OpenSelection() {
        Feature::Instance()->OpenJourneyMap();
        EXPECT_TRUE(RunUntil([] { return Selection() != nullptr; }));
        return Selection();
    }
    // Each match is cut to start at the prefix, so text that comes before it in the line plays no
    // part in the comparisons.
    std::vector<std::string> PlayerLines(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& line : player) {
            if (const auto at = line.find(prefix); at != std::string::npos) {
                found.push_back(line.substr(at));
            }
        }
        return found;
    }
};

// StartMap is called on the selection that opens with forest-trail already chosen, so no button
// has to be clicked first.
TEST_F(JourneyIntegrationTest, TheFreeMapStartsFromTheSelectionIntoItsFirstNodesGame) {
    StartAndConnect();
    auto* feature = Feature::Instance();
    EXPECT_EQ(feature->Status(), Status::Finished) << "a new player has no journey";
    EXPECT_EQ(PlayerLines("Journey:").front(), "Journey: Finished");

    auto* selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->Buttons().size(), 3u);
    EXPECT_EQ(selection->SelectedMap()->Slug, "forest-trail");
    // Taken before the start so that the wait looks for an increase and earlier play requests
    // don't satisfy it.
    const auto playsBefore = CountRequests("/play");
    selection->StartMap();
    // The three conditions must hold in the same poll: the journey runs, a game was requested and
    // the selection is gone. The status alone could turn to Running while the scene is still open.
    ASSERT_TRUE(RunUntil([&] {
        return feature->Status() == Status::Running && CountRequests("/play") > playsBefore &&
               Selection() == nullptr;
    }));
    EXPECT_EQ(feature->CurrentMap(), "forest-trail");
    EXPECT_EQ(feature->Nodes().size(), 8u);
    EXPECT_EQ(feature->LatestGameNode()->index, 1);
    // Awaited on its own because the line need not be out yet when the wait above ends. Asking for
    // exactly one means that a repeated line would keep the wait from succeeding.
    ASSERT_TRUE(RunUntil([&] { return PlayerLines("Journey: Running").size() == 1; }));
    EXPECT_EQ(PlayerLines("Journey: Running").front(),
              "Journey: Running on forest-trail | 0/12 stars | 3 days 0 hours left");
    ExpectNoSecretInOutput();
}

// Two pushes for the same task show the difference: progress 40 just raises the parser's event,
// while progress 100 also leads to a new status fetch.
TEST_F(JourneyIntegrationTest, TheEmulatorsTaskPushesReachTheParserAndAnAchievementRefreshes) {
    StartAndConnect();
    auto* feature = Feature::Instance();
    auto* selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    selection->StartMap();
    ASSERT_TRUE(RunUntil([&] { return feature->Status() == Status::Running; }));

    std::vector<std::pair<int, int>> progressed;
    // Declared after the vector it writes to, so the subscription ends before the vector is
    // destroyed.
    auto subscription = feature->SocketParser()->TaskProgressed.SubscribeScoped(
        [&](std::int32_t id, std::int32_t p) { progressed.emplace_back(id, p); });
    sim.Post("/__sim/journey", R"({"taskId": 11, "progress": 40})");
    ASSERT_TRUE(RunUntil([&] { return !progressed.empty(); }));
    EXPECT_EQ(progressed.front(), std::make_pair(11, 40));

    // Counted after the first push, so the later check for one more request ties the fetch to the
    // push of 100. The collectable star is read from the feature, not from the push.
    const auto refreshes = CountRequests("/journey3/journey/get-v2");
    sim.Post("/__sim/journey", R"({"taskId": 11, "progress": 100})");
    ASSERT_TRUE(RunUntil([&] { return feature->StarsCollectable() == 1; }));
    EXPECT_EQ(CountRequests("/journey3/journey/get-v2"), refreshes + 1);
    EXPECT_TRUE(feature->HasNotification());
}

TEST_F(JourneyIntegrationTest, TheMoneyMapIsBoughtThroughTheStoreAndItsCloseStartsTheJourney) {
    StartAndConnect();
    // StartAndConnect doesn't wait for the payment manager, and the purchase below depends on it.
    ASSERT_TRUE(RunUntil([] { return core::payment::PaymentManager::IsInitialized(); }));
    auto* feature = Feature::Instance();
    auto* selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    // The slug is checked right after the lookup by position, so a change in the map order fails
    // here and not later as a purchase of the wrong map.
    auto* ocean = selection->Buttons()[2].Get();
    ASSERT_EQ(ocean->Map()->Slug, "ocean-voyage");
    // OnPressPurchase takes no map and works on the current selection, so the click has to come
    // first.
    ocean->Clicked.Raise();
    selection->OnPressPurchase();
    auto& store = platform->Store();
    // Once the sheet is open the buy request must already have gone out, and exactly once.
    ASSERT_TRUE(RunUntil([&] { return store.IsPaymentSheetOpen(); }));
    EXPECT_EQ(CountRequests("/journey3/map-selector/buy"), 1u);
    store.CompletePurchase();
    // StartMap isn't called in this test, so the running journey has to come from the completed
    // purchase. The count of select requests below confirms it by staying at zero.
    ASSERT_TRUE(RunUntil([&] {
        return feature->Status() == Status::Running && feature->CurrentMap() == "ocean-voyage" &&
               Selection() == nullptr;
    }));
    EXPECT_EQ(CountRequests("/journey3/map-selector/select"), 0u)
        << "the store close started the journey";
    ExpectNoSecretInOutput();
}

}  // namespace
}  // namespace journeyintegration
