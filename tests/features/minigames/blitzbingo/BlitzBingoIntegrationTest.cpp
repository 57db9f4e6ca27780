// The bingo event against the backend emulator: the heartbeat's "bingo2" entry activates it,
// the opt-in and a control push bring all balls, and under "bingo-draw-slow" (every draw
// answered 4 s late, past the 3 s between draws) a round still draws every ball and ends.

#include <gtest/gtest.h>

#include <string>

#include "app/StartUpFixture.h"
#include "features/minigames/blitzbingo/BingoScene.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"

namespace blitzbingointegration {
namespace {

namespace BlitzBingo = features::minigames::BlitzBingo;
using BlitzBingo::BingoStatus;
using BlitzBingo::BlitzBingoEvent;

class BlitzBingoIntegrationTest : public apptest::StartUpTest {
protected:
    void BootInto(const std::string& scenario) {
        sim.Scenario(scenario);
        Boot();
        ASSERT_TRUE(RunUntil(&Started));
        ASSERT_TRUE(RunUntil(
            [] { return BlitzBingoEvent::Instance() && BlitzBingoEvent::Instance()->Data(); }));
    }
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    static BlitzBingoEvent& Event() { return *BlitzBingoEvent::Instance(); }
};

TEST_F(BlitzBingoIntegrationTest, TheOptInAndAPushBringAllBalls) {
    BootInto("bingo");
    EXPECT_EQ(Event().Status(), BingoStatus::Pending);
    ASSERT_TRUE(RunUntil([] { return Event().IsListening(); }));
    Event().OptIn();
    ASSERT_TRUE(RunUntil([] { return Event().Status() == BingoStatus::Running; }));
    sim.Post("/__sim/bingo", R"({"balls": 3})");
    ASSERT_TRUE(RunUntil([this] { return Saw("[player] Bingo: running 3/10"); }));
    sim.Post("/__sim/bingo", R"({"balls": 7})");
    ASSERT_TRUE(RunUntil([] { return Event().Status() == BingoStatus::Playable; }));
    EXPECT_TRUE(Event().HasNotification());
    ExpectNoSecretInOutput();
}

TEST_F(BlitzBingoIntegrationTest, DrawsAnsweredPastTheIntervalStillDrawEveryBall) {
    BootInto("bingo-draw-slow");
    Event().StartBingo(false);
    ASSERT_TRUE(RunUntil([] { return Event().Status() == BingoStatus::Started; }));
    BlitzBingoEvent::OpenBingoScene();
    ASSERT_TRUE(RunUntil([] { return BlitzBingo::BingoScene::Instance() != nullptr; }));
    // Ten draws of over 4 s each after the countdown; a loaded machine takes longer.
    ASSERT_TRUE(RunUntil(
        [] {
            auto* scene = BlitzBingo::BingoScene::Instance();
            return scene && scene->CollectLayerShown();
        },
        150));
    EXPECT_EQ(Event().DrawnBalls(), 10);
    EXPECT_EQ(Event().Status(), BingoStatus::Collectable);
    EXPECT_EQ(CountRequests("/bingo2/game/ball/draw"), 10u) << "one per ball, never beside one";
}

}  // namespace
}  // namespace blitzbingointegration
