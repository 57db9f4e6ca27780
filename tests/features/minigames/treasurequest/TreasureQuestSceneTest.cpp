// The dice board's game scene on the manual clock: the jump kinds of a path and the stay sound
// of its end, a path past the board or without steps, the popup and board that follow each
// kind of throw, the roll button with no throws or a pending game, and the popups' reward
// texts, final rewards and next stage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/treasurequest/AudioController.h"
#include "features/minigames/treasurequest/Field.h"
#include "features/minigames/treasurequest/FieldsController.h"
#include "features/minigames/treasurequest/FinalRewardItem.h"
#include "features/minigames/treasurequest/FinalRewardLayer.h"
#include "features/minigames/treasurequest/GameBoard.h"
#include "features/minigames/treasurequest/GameMap.h"
#include "features/minigames/treasurequest/GameScene.h"
#include "features/minigames/treasurequest/NextStageLayer.h"
#include "features/minigames/treasurequest/NoDiceLayer.h"
#include "features/minigames/treasurequest/Player.h"
#include "features/minigames/treasurequest/RewardItem.h"
#include "features/minigames/treasurequest/RewardLayer.h"
#include "features/minigames/treasurequest/TreasureQuestContent.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"

namespace treasurequestscenetest {
namespace {

namespace TreasureQuest = features::minigames::TreasureQuest;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using TreasureQuest::Event;
using TreasureQuest::JumpType;
using TreasureQuest::ModifiedBy;

// Builds the Data part of a game answer; Stage stays 1 and the joker costs 5 in each state built
// here. movement must be a whole JSON array, as Steps returns it. more is pasted in unescaped
// behind that array, so it has to be empty or begin with a comma, as in ,"FieldReward":{...}. The
// defaults describe a running game with two throws left and no movement.
std::string State(int field, const std::string& movement = "[]", const std::string& more = "",
                  const std::string& status = "running", int throws = 2) {
    return R"({"status":")" + status + R"(","FieldPosition":)" + std::to_string(field) +
           R"(,"AmountThrows":)" + std::to_string(throws) + R"(,"Stage":1,"JokerThrowCosts":5,)" +
           R"("Movement":)" + movement + more + "}";
}

// Turns {3, 4} into [{"newFieldPosition":3},{"newFieldPosition":4}]. The separator goes in front
// of an entry, and is left out only while the list is still empty, so an empty path gives a plain
// [].
std::string Steps(const std::vector<int>& fields) {
    std::string list;
    for (int f : fields) {
        list += (list.empty() ? "" : ",") + std::string(R"({"newFieldPosition":)") +
                std::to_string(f) + "}";
    }
    return "[" + list + "]";
}

class TreasureQuestSceneTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { TreasureQuest::RegisterTreasureQuestContent({"default"}); }
    std::vector<std::string> Channels() const override {
        return {"treasurequest", "overlay", "mapi"};
    }
    // The base set-up comes first because the loop, the backend and the feature start all belong
    // to it. The event must be started before the heartbeat that names it, and the answer to
    // game/get carries an empty Data, so each test brings in its own state through Apply or
    // OpenScene.
    void SetUp() override {
        EventWorldTest::SetUp();
        // The audio controller is reset through a static call, so its state outlives a single
        // test; clearing it before the feature starts keeps one test's sounds out of the next.
        TreasureQuest::AudioController::Reset();
        event = &StartFeature<Event>("board-game");
        Heartbeat(HeartbeatWith({EventEntry("board-game", "")}));
        backend->Answer("board-game2/game/get", R"({"status":200,"Data":{}})");
    }
    void TearDown() override {
        // IsOpen is a static flag of the popup class, not of one popup, so a value left by this
        // test would still be there for the next one in the same process.
        TreasureQuest::RewardLayer::IsOpen = false;
        EventWorldTest::TearDown();
    }
    // Hands a state straight to the event without a backend request. The second argument says what
    // caused the change: GetInfo for a plain load, DiceRoll for a throw with movement,
    // CollectFieldReward for the state after a landing. The two frames let the scene react before
    // the caller looks at it.
    void Apply(const std::string& json, ModifiedBy by) {
        event->UpdateEventData(foundation::json::Parse<TreasureQuest::DataResponse>(json), by);
        loop.RunFrames(2);
    }
    // The state has to be applied before the scene is opened, since the scene is built on what the
    // event holds. The result can be null, so callers check it before they touch the map or the
    // board.
    TreasureQuest::GameScene* OpenScene(const std::string& state) {
        Apply(state, ModifiedBy::GetInfo);
        event->OpenGameScene();
        return Shown<TreasureQuest::GameScene>(Event::GameSceneAddress);
    }
    // Dereferences the map and its controller unchecked, so it may be called only with a scene
    // that has been shown.
    TreasureQuest::FieldsController& Fields(TreasureQuest::GameScene& scene) {
        return *scene.gameMap->fieldsController.Get();
    }
    // The tests compare this position with a field's Position by exact equality, so a move has to
    // finish on the field itself and not a rounding step beside it.
    platform::engine::Vector2 FigureAt(TreasureQuest::GameScene& scene) {
        return platform::ui::EnsureRect(Fields(scene).player->GetObject()).AnchoredPosition();
    }
    // A track that does not exist counts as not playing, so a wrong sound name fails the
    // expectation instead of dereferencing null.
    bool Playing(TreasureQuest::GameScene& scene, const std::string& sound) {
        auto* track = scene.jukebox->GetTrack("treasurequest/Audio/" + sound);
        return track && track->IsPlaying();
    }

    // Points at the feature that StartFeature returned by reference; the fixture does not own it.
    Event* event = nullptr;
};

TEST_F(TreasureQuestSceneTest, JumpKindsFollowTheStepsAndTheEndPlaysTheLastKindsStaySound) {
    // A step of one field or none is Normal, a leap ahead is JumpUp and a drop back is JumpDown: 7
    // to 15 goes up, 10 to 4 goes down, 12 to 12 stays Normal. The first step is Normal in each
    // row, also where the path begins away from the figure's field.
    const struct {
        std::vector<int> path;
        std::vector<JumpType> kinds;
        const char* staySound;
    } cases[] = {
        {{3, 4, 5}, {JumpType::Normal, JumpType::Normal, JumpType::Normal}, "tree1"},
        {{6, 7, 15}, {JumpType::Normal, JumpType::Normal, JumpType::JumpUp}, "chimprage"},
        {{9, 10, 4}, {JumpType::Normal, JumpType::Normal, JumpType::JumpDown}, "fail1"},
        {{12, 12}, {JumpType::Normal, JumpType::Normal}, "tree1"},
    };
    auto* scene = OpenScene(State(2));
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        Apply(State(c.path.back(), Steps(c.path)), ModifiedBy::DiceRoll);
        // The kinds are first worked out from the bare path, without the scene. The scene's own
        // result is then held against the same row, so a failure shows whether the rule or the
        // movement is at fault.
        std::vector<JumpType> kinds;
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            std::vector<TreasureQuest::FieldPosition> steps;
            for (int f : c.path) {
                steps.push_back({f});
            }
            kinds.push_back(TreasureQuest::FieldsController::CalculateJumpType(steps, i));
        }
        EXPECT_EQ(kinds, c.kinds) << c.staySound;
        // Apply's two frames are enough for the board to close on a throw, so its opening again
        // marks the end of the movement. The last jump kind, the sound and the figure's place are
        // final only from here on.
        ASSERT_TRUE(loop.RunUntil([&] { return scene->gameBoard->IsOpened(); }, 10));
        EXPECT_EQ(Fields(*scene).LastJumpType(), c.kinds.back()) << c.staySound;
        EXPECT_TRUE(Playing(*scene, c.staySound)) << c.staySound;
        const auto at = FigureAt(*scene);
        const auto end = Fields(*scene).FieldAt(c.path.back())->Position();
        EXPECT_EQ(at.x, end.x) << c.staySound;
        EXPECT_EQ(at.y, end.y) << c.staySound;
        // Leaves the scene on the reached field with an empty movement before the next row throws
        // again.
        Apply(State(c.path.back()), ModifiedBy::CollectFieldReward);
    }
}

TEST_F(TreasureQuestSceneTest, APathEndsAsItShouldWhateverItsSteps) {
    // The rows share one scene and depend on their order: the third expects field 6 because the
    // second left the figure there, although the state it applies holds field 3. Moving or
    // removing a row changes what the next one must expect.
    const struct {
        const char* name;
        int held;
        std::vector<int> path;
        int figureOn;  // the field the figure ends on
    } cases[] = {
        {"last step other than the held field", 5, {3, 4}, 4},
        {"a step outside the board", 6, {5, 99, 6}, 6},
        {"no steps: the figure stays", 3, {}, 6},
    };
    auto* scene = OpenScene(State(3));
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        // The held field and the path disagree on purpose in the first row: the state says 5, the
        // steps end on 4, and the figure follows the steps.
        Apply(State(c.held, Steps(c.path)), ModifiedBy::DiceRoll);
        ASSERT_TRUE(loop.RunUntil([&] { return scene->gameBoard->IsOpened(); }, 10)) << c.name;
        const auto at = FigureAt(*scene);
        const auto end = Fields(*scene).FieldAt(c.figureOn)->Position();
        EXPECT_EQ(at.x, end.x) << c.name;
        EXPECT_EQ(at.y, end.y) << c.name;
        EXPECT_TRUE(scene->gameBoard->RollEnabled()) << c.name << ": the board came back";
    }
    // The step to 99 is passed over and the figure still reaches 6. It is logged once for the
    // whole table, so neither the other rows nor a second look at the same step may add a line.
    EXPECT_EQ(Lines("Dice board field 99 is not on the board (24 fields)"), 1u);
}

TEST_F(TreasureQuestSceneTest, AThrowShowsItsRewardsOrTheBoard) {
    // rewards is the raw fragment for State's more parameter, hence the leading comma. A null in
    // DiceRewards is a die without a reward and adds nothing to the popup. shown lists the reward
    // keys in display order, the die's before the field's.
    const struct {
        const char* name;
        const char* rewards;
        bool popup;
        TreasureQuest::RewardType type;
        std::vector<std::string> shown;
    } cases[] = {
        {"no rewards", R"(,"DiceRewards":[null,null])", false, TreasureQuest::RewardType::None, {}},
        {"a die and the field",
         R"(,"DiceRewards":[null,{"Type":"chips","Amount":"500"}],)"
         R"("FieldReward":{"Type":"xp-booster","Amount":"1"})",
         true,
         TreasureQuest::RewardType::Both,
         {"chips", "xp-booster"}},
        {"the field only",
         R"(,"FieldReward":{"Type":"chips","Amount":"7"})",
         true,
         TreasureQuest::RewardType::FieldReward,
         {"chips"}},
    };
    auto* scene = OpenScene(State(0));
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        Apply(State(2, Steps({1, 2}), c.rewards), ModifiedBy::DiceRoll);
        // Checked right after Apply, before anything waits: this is what makes the later wait for
        // an open board meaningful.
        EXPECT_FALSE(scene->gameBoard->IsOpened()) << c.name << ": the panels close for the throw";
        // The popup follows only when the figure has walked its two steps, which is why the wait
        // has a limit of its own. The row without rewards skips the wait and goes straight to the
        // board check.
        auto* popup =
            c.popup ? Shown<TreasureQuest::RewardLayer>(Event::RewardLayerAddress, 10) : nullptr;
        if (c.popup) {
            ASSERT_NE(popup, nullptr) << c.name;
            EXPECT_EQ(popup->Type(), c.type) << c.name;
            std::vector<std::string> keys;
            for (const auto& reward : popup->Rewards()) {
                keys.push_back(reward.Key());
            }
            EXPECT_EQ(keys, c.shown) << c.name;
            EXPECT_FALSE(scene->gameBoard->IsOpened()) << c.name;
            // Sent counts over the whole test, so the requests of an earlier row have to be taken
            // off. With both kinds of reward one tap sends two requests, with the field alone it
            // sends one.
            const auto before = Sent("board-game2/game/dice/rewards/collect") +
                                Sent("board-game2/game/field/reward/collect");
            popup->OnTapCollect();
            loop.RunFrames(5);
            EXPECT_EQ(Sent("board-game2/game/dice/rewards/collect") +
                          Sent("board-game2/game/field/reward/collect") - before,
                      c.type == TreasureQuest::RewardType::Both ? 2u : 1u)
                << c.name;
            // Both requests are already out when the first answer arrives. The dice collect is
            // answered first and the field collect after it, and the board may come back only
            // after the last answer.
            backend->Answer(c.type == TreasureQuest::RewardType::FieldReward
                                ? "board-game2/game/field/reward/collect"
                                : "board-game2/game/dice/rewards/collect",
                            R"({"status":200,"Data":)" + State(2) + "}");
            if (c.type == TreasureQuest::RewardType::Both) {
                backend->Answer("board-game2/game/field/reward/collect",
                                R"({"status":200,"Data":)" + State(2) + "}");
            }
        }
        EXPECT_TRUE(loop.RunUntil([&] { return scene->gameBoard->IsOpened(); }, 10)) << c.name;
    }
}

TEST_F(TreasureQuestSceneTest, RollingWithoutThrowsOrOutsideAGameSendsNothing) {
    const struct {
        const char* status;
        int throws;
        bool noDicePopup;
    } cases[] = {{"running", 0, true}, {"pending", 3, false}, {"expired", 3, false}};
    // Each row opens a scene of its own, because status and throws must be in place before the
    // board is built.
    for (const auto& c : cases) {
        auto* scene = OpenScene(State(4, "[]", "", c.status, c.throws));
        ASSERT_NE(scene, nullptr) << c.status;
        ASSERT_TRUE(loop.RunUntil([&] { return scene->gameBoard->IsOpened(); }, 5));
        scene->gameBoard->rollBtn->Clicked.Raise();
        // Shown gives null when the popup does not turn up within the limit, so the pending and
        // expired rows wait it out and pass on null.
        EXPECT_EQ(Shown<TreasureQuest::NoDiceLayer>(Event::NoDiceLayerAddress, 2) != nullptr,
                  c.noDicePopup)
            << c.status;
        EXPECT_EQ(Sent("board-game2/game/dice/roll"), 0u) << c.status;
        EXPECT_TRUE(scene->gameBoard->RollEnabled()) << c.status;
        // Popups go first, then the scene under them; the frames let both finish closing so that
        // the next row opens a new scene.
        scenes->CloseAllPopupScenes();
        scenes->CloseScene(std::string(Event::GameSceneAddress));
        loop.RunFrames(30);
    }
    // The counterpart to the rows above: a running game with two throws does send the roll, so the
    // zeros before it come from the state and not from a button without a handler.
    auto* scene = OpenScene(State(4));
    ASSERT_TRUE(loop.RunUntil([&] { return scene->gameBoard->IsOpened(); }, 5));
    scene->gameBoard->rollBtn->Clicked.Raise();
    // The second click arrives before a single frame has run, so the button must lock within the
    // first click. The roll is left unanswered, which keeps it locked for the check below.
    scene->gameBoard->rollBtn->Clicked.Raise();
    loop.RunFrames(3);
    EXPECT_EQ(Sent("board-game2/game/dice/roll"), 1u) << "one throw until the board opens again";
    EXPECT_FALSE(scene->gameBoard->RollEnabled());
}

TEST_F(TreasureQuestSceneTest, RewardItemTextsAndIconScales) {
    // An amount of "0" or "" leaves the name with one trailing blank, others are added as x and
    // the number. For the scale, booster is matched in either case and goes before liga-punkte:
    // "liga-punkte booster" gets 1.1, "Liga-Punkte" alone 1.5.
    const struct {
        const char* name;
        const char* amount;
        const char* label;
        double scale;  // 0: unchanged
    } cases[] = {
        {"Chips", "0", "Chips ", 0},
        {"Chips", "", "Chips ", 0},
        {"XP BOOSTER", "2", "XP BOOSTER x2", 1.1},
        {"liga-punkte booster", "5", "liga-punkte booster x5", 1.1},
        {"Liga-Punkte", "5", "Liga-Punkte x5", 1.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TreasureQuest::RewardItem::Label(c.name, c.amount), c.label);
        // value_or maps a missing scale to 0, which is how the table writes "unchanged".
        EXPECT_EQ(TreasureQuest::RewardItem::IconScale(c.name).value_or(0), c.scale) << c.name;
    }
}

TEST_F(TreasureQuestSceneTest, FinalRewardsCountTheChipsAndChainTheItemsThereAre) {
    const std::string chips = R"({"Type":"chips","Amount":"25000"})";
    const std::string joker = R"({"Type":"rudevavJoker","Amount":"3"})";
    // In each row one item fewer is shown than the list has entries: four give three, two give
    // one, even when the first entry is a joker and no chips are counted. The count takes the
    // first chips only, so the second 25000 in the first row fills the right item instead of
    // making 50000.
    const struct {
        const char* name;
        std::string list;
        std::optional<std::int64_t> counted;
        std::vector<bool> shown;  // left, middle, right
    } cases[] = {
        {"four",
         "[" + chips + "," + joker + "," + joker + "," + chips + "]",
         25000,
         {true, true, true}},
        {"two", "[" + chips + "," + joker + "]", 25000, {true, false, false}},
        {"no chips", "[" + joker + "," + joker + "]", std::nullopt, {true, false, false}},
    };
    for (const auto& c : cases) {
        Apply(State(23, "[]", R"(,"FinalRewards":)" + c.list, "pending"), ModifiedBy::GetInfo);
        event->OpenFinalRewardLayer();
        auto* layer = Shown<TreasureQuest::FinalRewardLayer>(Event::FinalRewardLayerAddress);
        ASSERT_NE(layer, nullptr) << c.name;
        // Time for the count and the chain of items to run out; the scale check below would fail
        // on an item still growing.
        loop.RunFor(5);
        EXPECT_EQ(layer->Chips(), c.counted) << c.name;
        // Same order as shown in the table, since both are read with one index.
        const TreasureQuest::FinalRewardItem* items[] = {
            layer->leftReward.Get(), layer->midReward.Get(), layer->rightReward.Get()};
        for (std::size_t i = 0; i < 3; ++i) {
            // An item has arrived only when it is active, holds a reward and has reached its full
            // scale of 1.
            const bool arrived = items[i]->GetObject().ActiveSelf() && items[i]->Reward() &&
                                 items[i]->GetTransform().LocalScale().x == 1;
            EXPECT_EQ(arrived, c.shown[i]) << c.name << " item " << i;
        }
        // The second tap comes before the answer and must not send another request; the total
        // after the loop checks this for all three rows at once.
        layer->OnTapCollect();
        layer->OnTapCollect();
        backend->Answer("board-game2/game/collect",
                        R"({"status":200,"Data":)" + State(0, "[]", "", "pending") + "}");
        ASSERT_NE(Shown<TreasureQuest::NextStageLayer>(Event::NextStageLayerAddress), nullptr);
        scenes->CloseAllPopupScenes();
        // Both popups must be gone before the next row, or it would start over one that is still
        // closing.
        ASSERT_TRUE(loop.RunUntil(
            [&] {
                return !scenes->IsSceneOpen(Event::FinalRewardLayerAddress) &&
                       !scenes->IsSceneOpen(Event::NextStageLayerAddress);
            },
            5));
    }
    EXPECT_EQ(Sent("board-game2/game/collect"), 3u) << "one per popup, however often it is tapped";
}

TEST_F(TreasureQuestSceneTest, TheNextStagePopupShowsTheHeldStageUpToThree) {
    for (const auto& [stage, shown] : {std::pair{2, 2}, std::pair{7, 3}}) {
        // Written out by hand because State fixes the stage at 1. Stage 7 is shown as 3, and the
        // chest's picture address ends in that capped number too, treasure_3.
        Apply(R"({"status":"pending","Stage":)" + std::to_string(stage) + "}", ModifiedBy::GetInfo);
        event->OpenNextStageLayer();
        auto* layer = Shown<TreasureQuest::NextStageLayer>(Event::NextStageLayerAddress);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Stage(), shown);
        EXPECT_EQ(
            layer->chest->Address(),
            "treasurequest/boardgamev2default/next_stage_layer/treasure_" + std::to_string(shown));
        layer->OnTapNext();
        loop.RunFrames(30);
    }
}

}  // namespace
}  // namespace treasurequestscenetest
