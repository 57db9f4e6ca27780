// The joker rudevav against the backend emulator: a purchase whose answer and socket push
// reach the feature and the catalogue, and a round of the open game session that spends a spin
// and raises the round's bet and the rudevav's amount.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/Rudevav.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"

namespace jokerrudevavintegration {
namespace {

using features::lobby::JokerRudevav::Feature;

class JokerRudevavIntegrationTest : public apptest::StartUpTest {
protected:
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open;
        }));
    }
    static std::shared_ptr<core::data::Data::Rudevav> JokerRudevav() {
        return App()->Data()->Games().GetGame("joker-wild")->Rudevavs().front();
    }
    static int RemainingSpins() {
        const auto& joker = JokerRudevav()->Joker();
        return joker ? joker->RemainingSpins : -1;
    }
};

TEST_F(JokerRudevavIntegrationTest, APurchaseAndItsPushReachTheFeatureAndARoundSpendsASpin) {
    StartAndConnect();
    auto* feature = Feature::Instance();
    ASSERT_NE(feature, nullptr);
    auto& games = App()->Data()->Games();
    ASSERT_EQ(RemainingSpins(), 0);
    int changes = 0;
    auto counting = games.RudevavChanged.SubscribeScoped(
        [&](const auto& rudevav) { changes += rudevav == JokerRudevav() ? 1 : 0; });

    std::optional<int> purchased;
    bool failed = false;
    feature->BuyJokerRudevavSpins(
        games.GetGame("joker-wild"),
        [&](const Feature::JokerData& data) { purchased = data.RemainingSpins; },
        [&] { failed = true; });
    // The answer and the push each attach the record.
    ASSERT_TRUE(RunUntil([&] { return purchased.has_value() && changes >= 2; }));
    EXPECT_FALSE(failed);
    EXPECT_EQ(*purchased, 20);
    EXPECT_EQ(RemainingSpins(), 20);
    EXPECT_EQ(JokerRudevav()->Joker()->JokerCost, 5);
    EXPECT_EQ(CountRequests("/playJokerRudevav"), 1u);

    // A game session, then a round of it: the payload's bet and amount and the spent spin.
    bool session = false;
    games.CreateGameSession(
        "5f1a0c09", [&](const auto& created) { session = created != nullptr; }, 500);
    ASSERT_TRUE(RunUntil([&] { return session; }));
    const std::int64_t before = JokerRudevav()->Amount();
    const std::string userId = App()->Data()->User().Id();
    const auto round =
        sim.Post("/__sim/round", R"({"userId": ")" + userId + R"(", "bet": 700, "win": 0})");
    ASSERT_EQ(round.status, 200) << round.body;
    EXPECT_TRUE(RunUntil([&] { return RemainingSpins() == 19 && games.BetSize() == 700; }));
    EXPECT_GT(JokerRudevav()->Amount(), before);
    ExpectNoSecretInOutput();
}

}  // namespace
}  // namespace jokerrudevavintegration
