// The golden slots against the backend emulator: the start-up's get, a push to the player's
// socket that patches the list, the free unlock that books a game and reloads, and a buy
// through the shopping cart and the store stand-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/payment/PaymentManager.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/store/StoreStandIn.h"

namespace goldenslotintegration {
namespace {

using features::lobby::GoldenSlot::Feature;

// Each test boots the whole app, so results arrive over later frames and are polled with RunUntil
// rather than read straight after a call.
class GoldenSlotIntegrationTest : public apptest::StartUpTest {
protected:
    static std::vector<std::string> GoldenSlugs() {
        std::vector<std::string> slugs;
        // Looks the instance up on every call, so it can be polled at any time. An empty list can
        // mean no feature yet as well as no slots.
        if (auto* golden = Feature::Instance()) {
            for (const auto& [game, slot] : golden->GoldenSlots()) {
                slugs.push_back(game->Slug());
            }
        }
        return slugs;
    }
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // A finished start-up doesn't imply an open socket, so that is awaited separately. The app
        // and its socket may still be null while polling, hence the checks before the state is
        // read.
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open;
        }));
    }
};

TEST_F(GoldenSlotIntegrationTest, TheStartUpLoadsThePlayersGoldenSlot) {
    StartAndConnect();
    // One get at start-up is the baseline for the tests below, which take a count of two as the
    // sign of a reload.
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
    // The push is addressed by user id, so it can only be built once the start-up has loaded the
    // player.
    const std::string userId = App()->Data()->User().Id();
    sim.Push(R"({"userId": ")" + userId + R"(", "event": "message", "args": [{"s": "suite",
        "target": "user", "type": "user-golden-slots", "payload": {"booked": {"spin-city":
        {"started": 1700000000, "expired": 1800000000}}}}]})");
    // The push arrives asynchronously, so the size is awaited first. The exact comparison then
    // shows that the booked game joined the existing slot instead of replacing it.
    EXPECT_TRUE(RunUntil([] { return GoldenSlugs().size() == 2; }));
    EXPECT_EQ(GoldenSlugs(), (std::vector<std::string>{"book-of-vantaro", "spin-city"}));
}

TEST_F(GoldenSlotIntegrationTest, TheFreeUnlockBooksTheGameAndReloads) {
    StartAndConnect();
    auto* golden = Feature::Instance();
    ASSERT_NE(golden, nullptr);
    // The task is not awaited, so its progress shows only in the request counts and the feature's
    // state.
    golden->UnlockGoldenSlotAsync(App()->Data()->Games().GetGame("lucky-sevens")).Forget();
    EXPECT_TRUE(RunUntil([this] { return CountRequests("/golden-slots/get") == 2; }));
    // The second get being counted doesn't mean its answer has been applied, so this waits for the
    // state itself: the free unlock spent and two slots listed.
    EXPECT_TRUE(RunUntil([] {
        auto* feature = Feature::Instance();
        return feature && !feature->HasFreeUnlock() && GoldenSlugs().size() == 2;
    }));
    EXPECT_EQ(CountRequests("/golden-slots/useItem"), 1u);
    EXPECT_EQ(GoldenSlugs(), (std::vector<std::string>{"book-of-vantaro", "lucky-sevens"}));
}

TEST_F(GoldenSlotIntegrationTest, ABuyGoesThroughTheCartAndTheStoreAndReloadsOnSuccess) {
    StartAndConnect();
    // Payments initialise on their own schedule, so the buy waits for them after the start-up and
    // the socket.
    ASSERT_TRUE(RunUntil([] { return core::payment::PaymentManager::IsInitialized(); }));
    auto* golden = Feature::Instance();
    ASSERT_NE(golden, nullptr);
    golden->BuyGoldenSlotAsync(App()->Data()->Games().GetGame("joker-sevens")).Forget();
    auto& store = platform->Store();
    // The purchase can be completed only once the buy has got as far as the open payment sheet.
    ASSERT_TRUE(RunUntil([&] { return store.IsPaymentSheetOpen(); }));
    store.CompletePurchase();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/golden-slots/get") == 2; }));
    EXPECT_TRUE(RunUntil([] { return GoldenSlugs().size() == 2; }));
    EXPECT_EQ(GoldenSlugs(), (std::vector<std::string>{"book-of-vantaro", "joker-sevens"}));

    // The emulator's log is a JSON array with one entry per request, from which the path and the
    // JSON body are read.
    const auto log = foundation::json::Value::Parse(sim.Log());
    std::string cart;
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < log.Size(); ++i) {
        const std::string path = log.At(i)["path"].AsString();
        // Requests outside the purchase are skipped, so the later comparison checks the order and
        // number of just these three: a repeated close, for example, would make a fourth step and
        // fail.
        if (path == "/golden-slots/buy" || path == "/purchase/playstore/open" ||
            path == "/purchase/playstore/close") {
            steps.push_back(path);
        }
        if (path == "/purchase/playstore/open") {
            cart = log.At(i)["json"]["shopping_cart_id"].AsString();
            // The id combines the offer prefix, the mobile price of 499 and the store's suffix.
            EXPECT_EQ(log.At(i)["json"]["product_id"].AsString(), "offer_499_playstore");
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"/golden-slots/buy", "/purchase/playstore/open",
                                               "/purchase/playstore/close"}));
    // If no open request was logged, cart is still empty and this fails too.
    EXPECT_TRUE(cart.starts_with("gs-")) << cart;
    // Once the close has gone through, no transaction may be left waiting in the store.
    EXPECT_TRUE(store.PendingTransactionIds().empty());
    ExpectNoSecretInOutput();
}

}  // namespace
}  // namespace goldenslotintegration
