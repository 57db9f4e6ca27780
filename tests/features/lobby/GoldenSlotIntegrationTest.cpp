// The golden slots against the backend emulator: the start-up's get, a push to the player's
// socket that patches the list, and the free unlock that books a game and reloads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"

namespace goldenslotintegration {
namespace {

using features::lobby::GoldenSlot::Feature;

// Boots the whole app against the emulator and watches the golden slot feature from outside,
// through its list and the requests the emulator counted. Each test first brings the app to a
// started state with an open socket, then triggers one change and polls until the list shows it.
class GoldenSlotIntegrationTest : public apptest::StartUpTest {
protected:
    // Gives an empty list while the feature does not exist, so it can be polled at any time during
    // the start.
    static std::vector<std::string> GoldenSlugs() {
        std::vector<std::string> slugs;
        if (auto* golden = Feature::Instance()) {
            for (const auto& [game, slot] : golden->GoldenSlots()) {
                slugs.push_back(game->Slug());
            }
        }
        return slugs;
    }
    // Waits for the start-up first and for the socket second. The app and its socket may still be
    // null while polling, and a push sent before the socket is open would have no connection to
    // travel on.
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open;
        }));
    }
};

TEST_F(GoldenSlotIntegrationTest, TheStartUpLoadsThePlayersGoldenSlot) {
    StartAndConnect();
    // Exactly one get belongs to the start; the unlock test builds on this and waits for the count
    // to reach 2.
    EXPECT_EQ(CountRequests("/golden-slots/get"), 1u);
    EXPECT_EQ(GoldenSlugs(), std::vector<std::string>{"book-of-vantaro"});
    auto* golden = Feature::Instance();
    ASSERT_NE(golden, nullptr);
    EXPECT_EQ(golden->MobilePrice(), 499);
    EXPECT_EQ(golden->UnlockedDays(), 7);
    EXPECT_TRUE(golden->HasFreeUnlock());
    EXPECT_EQ(golden->FreeUnlockDays(), 3);
}

TEST_F(GoldenSlotIntegrationTest, APushToThePlayerAddsItsBookedGame) {
    StartAndConnect();
    const std::string userId = App()->Data()->User().Id();
    // The message is addressed by the id of the user who is logged in, so the id has to be read
    // after the start. Its payload names only spin-city, yet the list must end with both games:
    // the push adds to the loaded list and does not replace it.
    sim.Push(R"({"userId": ")" + userId + R"(", "event": "message", "args": [{"s": "suite",
        "target": "user", "type": "user-golden-slots", "payload": {"booked": {"spin-city":
        {"started": 1700000000, "expired": 1800000000}}}}]})");
    EXPECT_TRUE(RunUntil([] { return GoldenSlugs().size() == 2; }));
    EXPECT_EQ(GoldenSlugs(), (std::vector<std::string>{"book-of-vantaro", "spin-city"}));
}

TEST_F(GoldenSlotIntegrationTest, TheFreeUnlockBooksTheGameAndReloads) {
    StartAndConnect();
    auto* golden = Feature::Instance();
    ASSERT_NE(golden, nullptr);
    // The task is let go, so the test learns of the result only through the requests and the list.
    golden->UnlockGoldenSlotAsync(App()->Data()->Games().GetGame("lucky-sevens")).Forget();
    EXPECT_TRUE(RunUntil([this] { return CountRequests("/golden-slots/get") == 2; }));
    // The second get being counted means only that it was sent. This wait lasts until its answer
    // is applied: the free unlock is used up and the list has grown from one game to two.
    EXPECT_TRUE(RunUntil([] {
        auto* feature = Feature::Instance();
        return feature && !feature->HasFreeUnlock() && GoldenSlugs().size() == 2;
    }));
    EXPECT_EQ(CountRequests("/golden-slots/useItem"), 1u);
    EXPECT_EQ(GoldenSlugs(), (std::vector<std::string>{"book-of-vantaro", "lucky-sevens"}));
}

}  // namespace
}  // namespace goldenslotintegration
