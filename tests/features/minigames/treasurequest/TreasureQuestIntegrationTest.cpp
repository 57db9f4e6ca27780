// The dice board against the backend emulator, started like the client: the seven paths with
// their answers applied, a push of POST /__sim/dice-board merged, the treasure's collect and the
// next stage; and with every throw failing, the roll button that stays off until the scene is
// shown again.

#include <gtest/gtest.h>

#include <string>

#include "app/StartUpFixture.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/treasurequest/GameBoard.h"
#include "features/minigames/treasurequest/GameScene.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "ui/DefaultButton.h"

namespace treasurequestintegration {
namespace {

namespace TreasureQuest = features::minigames::TreasureQuest;
using TreasureQuest::Event;
using TreasureQuest::ModifiedBy;

// Runs the started client against the emulator, so answers and pushes arrive on their own and the
// tests wait for conditions instead of counting frames.
class TreasureQuestIntegrationTest : public apptest::StartUpTest {
protected:
    // The scenario is set before Boot, because the client's first requests already depend on it.
    // Returns once the event holds data, or possibly null if it never appears, so callers check
    // the pointer.
    Event* Start(const std::string& scenario) {
        const auto set = sim.Post("/__sim/scenario", R"({"name": ")" + scenario + R"("})");
        EXPECT_EQ(set.status, 200) << set.body;
        Boot();
        EXPECT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        EXPECT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->Data(); }));
        return Event::Instance();
    }
    // Looks only at the newest state, so a marker left by an earlier call would match at once.
    // Each marker is therefore waited for once per test, and the repeated throws are told apart by
    // RollCount.
    bool Marked(ModifiedBy by) const {
        const auto* event = Event::Instance();
        return event && event->Data() && event->Data()->ModifiedBy == by;
    }
    // Returns null if the scene doesn't appear in time. Otherwise it waits for the board to open,
    // since a scene can exist before its board is ready for use.
    TreasureQuest::GameScene* OpenScene(Event& event) {
        event.OpenGameScene();
        RunUntil([] { return TreasureQuest::GameScene::Instance() != nullptr; });
        auto* scene = TreasureQuest::GameScene::Instance();
        if (scene) {
            RunUntil([scene] { return scene->gameBoard->IsOpened(); });
        }
        return scene;
    }
};

// The steps form one game in order: each call needs the state the previous one left, so they can't
// be rearranged.
TEST_F(TreasureQuestIntegrationTest, TheSevenPathsAndAPushChangeTheBoardAsTheServerSays) {
    auto* event = Start("dice-board");
    ASSERT_NE(event, nullptr);
    event->SendDiceRollRequest();
    // RollCount rises with each answered throw, which makes it the sign that the new position is
    // in.
    ASSERT_TRUE(RunUntil([&] { return event->RollCount() == 1; }));
    EXPECT_EQ(event->Data()->FieldPosition, 3);
    EXPECT_EQ(event->Data()->Movement.size(), 3u);
    event->SendCollectDiceRewardsRequest();
    ASSERT_TRUE(RunUntil([&] { return Marked(ModifiedBy::CollectDiceRewards); }));
    event->SendCollectFieldRewardRequest();
    ASSERT_TRUE(RunUntil([&] { return Marked(ModifiedBy::CollectFieldReward); }));
    EXPECT_FALSE(event->Data()->FieldReward);
    event->SendDiceBuyRequest();
    ASSERT_TRUE(RunUntil([&] { return Marked(ModifiedBy::DiceBuy); }));
    EXPECT_EQ(event->Data()->AmountThrows, 3);

    // Puts the board on field 21 and fixes the next dice at two ones, so the following throw
    // reaches the treasure without chance.
    const auto pushed =
        sim.Post("/__sim/dice-board", R"({"fieldPosition": 21, "nextDice": [1, 1], "throws": 2})");
    ASSERT_EQ(pushed.status, 200) << pushed.body;
    ASSERT_TRUE(RunUntil([&] { return Marked(ModifiedBy::Socket); }));
    EXPECT_EQ(event->Data()->FieldPosition, 21);
    EXPECT_EQ(event->Data()->AmountThrows, 2);
    EXPECT_EQ(event->Data()->JokerThrowCosts, 5) << "a push changes no price";

    event->SendDiceRollRequest();
    ASSERT_TRUE(RunUntil([&] { return event->RollCount() == 2; }));
    EXPECT_EQ(event->Data()->Status(), TreasureQuest::GameStatus::Collectable);
    event->SendCollectFinalRewardRequest();
    ASSERT_TRUE(RunUntil([&] { return Marked(ModifiedBy::CollectFinalReward); }));
    // Collecting ends the stage but doesn't start the next one: the game stays pending until the
    // run call below, which brings stage 2.
    EXPECT_EQ(event->Data()->Status(), TreasureQuest::GameStatus::Pending);
    event->SendRunPendingGameRequest();
    ASSERT_TRUE(RunUntil([&] { return Marked(ModifiedBy::RunPending); }));
    EXPECT_EQ(event->Data()->Stage(), 2);
    bool opened = false;
    event->SendGetGameInfoRequest([&] { opened = true; });
    EXPECT_TRUE(RunUntil([&] { return opened; }));
    for (const char* path :
         {"/board-game2/game/run", "/board-game2/game/dice/roll/buy", "/board-game2/game/collect",
          "/board-game2/game/dice/rewards/collect", "/board-game2/game/field/reward/collect"}) {
        EXPECT_EQ(CountRequests(path), 1u) << path;
    }
    // Two throws and no more: the buy path begins with the same text but is counted separately.
    EXPECT_EQ(CountRequests("/board-game2/game/dice/roll"), 2u);
}

// The button is switched off by the click and not by a lack of throws, so a failed answer leaves
// it off.
TEST_F(TreasureQuestIntegrationTest, AFailedThrowKeepsTheRollButtonOffUntilTheSceneIsShownAgain) {
    auto* event = Start("dice-roll-fails");
    ASSERT_NE(event, nullptr);
    auto* scene = OpenScene(*event);
    ASSERT_NE(scene, nullptr);
    const auto before = event->Data()->AmountThrows;
    // Raises the button's own event, so the board's click handling runs and not just the request.
    scene->gameBoard->rollBtn->Clicked.Raise();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/board-game2/game/dice/roll") == 1; }));
    // A "/get" sent after the failed throw has answered: the throw's answer is in.
    bool fresh = false;
    event->SendGetGameInfoRequest([&] { fresh = true; });
    ASSERT_TRUE(RunUntil([&] { return fresh; }));
    EXPECT_EQ(event->RollCount(), 0) << "no throw plays";
    // The failed throw costs nothing: the count is the one from before the click.
    EXPECT_EQ(event->Data()->AmountThrows, before);
    EXPECT_FALSE(scene->gameBoard->RollEnabled());
    EXPECT_TRUE(scene->gameBoard->IsOpened());
    // Waits for the old scene to be gone before opening again, because OpenScene would otherwise
    // find the old instance and return it.
    App()->Scenes()->CloseScene(std::string(Event::GameSceneAddress));
    ASSERT_TRUE(RunUntil([] { return TreasureQuest::GameScene::Instance() == nullptr; }));
    scene = OpenScene(*event);
    ASSERT_NE(scene, nullptr);
    // Showing the scene again sets the button anew from the event's data, which still has its
    // throws.
    EXPECT_TRUE(scene->gameBoard->RollEnabled());
}

}  // namespace
}  // namespace treasurequestintegration
