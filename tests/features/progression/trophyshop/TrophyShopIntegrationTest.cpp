// The trophy shop against the backend emulator: the balances at start-up, a trophy credit and a
// purchase that both arrive as "_user_premiumshop", and the shop opened by its deep link with
// its list in display order.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "features/progression/trophyshop/TrophyShopRequests.h"

namespace trophyshopintegration {
namespace {

namespace TrophyShop = features::progression::TrophyShop;

class TrophyShopIntegrationTest : public apptest::StartUpTest {
protected:
    void StartInLobby() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([this] { return Saw("Trophies: 1 200 | gems 120"); }))
            << ::testing::PrintToString(player);
    }
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(TrophyShopIntegrationTest, ACreditAndAPurchaseArriveAsPushes) {
    StartInLobby();
    ASSERT_EQ(sim.Post("/__sim/trophies", R"({"amount": 300})").status, 200);
    ASSERT_TRUE(RunUntil([this] { return Saw("Trophies: 1 500 | gems 120"); }))
        << ::testing::PrintToString(player);
    // The start-up's own "1 200" line must not answer for the purchase's push.
    player.clear();
    std::shared_ptr<TrophyShop::BuyItemResponse> bought;
    std::make_shared<TrophyShop::BuyItemRequest>(1)->Request(
        [&](const auto& answer) { bought = answer; });
    ASSERT_TRUE(RunUntil([&] { return bought != nullptr; }));
    EXPECT_EQ(bought->NewTrophyAmount, 1200);
    EXPECT_EQ(bought->NewAmountBought, 1);
    // Only the push has set the balance here.
    ASSERT_TRUE(RunUntil([this] { return Saw("Trophies: 1 200 | gems 120"); }));
    EXPECT_EQ(TrophyShop::Feature::Instance()->Wallet(), 1200);
}

TEST_F(TrophyShopIntegrationTest, TheShopOpensWithItsListInDisplayOrder) {
    StartInLobby();
    TrophyShop::Feature::Instance()->OpenMainScene("");
    ASSERT_TRUE(RunUntil([this] { return Saw("Trophy shop: "); }))
        << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("Opened overlay premiumshop/TrophyShop"));
    EXPECT_TRUE(
        Saw("Trophy shop: Scratch card (3x) | Chips pack 300 (2x) | Chips vault (1x) | "
            "Jokers | Gems | ends in 2 d 03:0"))
        << ::testing::PrintToString(player);
}

}  // namespace
}  // namespace trophyshopintegration
