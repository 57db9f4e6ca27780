// The win-target ladder against the backend emulator: the game teaser's target and climb-down
// line, level-up popups closed by their collect and by a second stage-up (one claim each, the
// wallet credited), a stage-down's popup, and a climb-down push without payload.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "features/leagues/chipolymp/LevelUpScene.h"
#include "features/lobby/play/PlayScene.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Scene.h"

namespace chipolympintegration {
namespace {

using features::leagues::ChipOlymp::Event;
using features::leagues::ChipOlymp::LevelUpScene;

// Runs the whole app against the emulator. Results are read in three places: the lines the player
// sees, the app's log, and the emulator's own record of the requests it got.
class ChipOlympIntegrationTest : public apptest::StartUpTest {
protected:
    // Gives null while there is no play scene or the scene is of another type, so callers check it
    // before use.
    static features::lobby::PlayScene* Play() {
        return dynamic_cast<features::lobby::PlayScene*>(App()->Scenes()->PlayScene());
    }

    // Compares the whole line and searches all lines so far. A text that was shown earlier is
    // found again at once, so waiting for it proves something only if it is new.
    bool Saw(const std::string& line) const {
        return std::count(player.begin(), player.end(), "[player] Win ladder: " + line) > 0;
    }

    // The steps build on one another: the event must be active before its teaser is shown, and the
    // play scene must be active to show it. The last wait makes sure that the ladder has arrived,
    // with 500 000 as the starting target.
    void StartInGame() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
        auto game = App()->Data()->Games().GetGame("lucky-sevens");
        ASSERT_TRUE(game);
        App()->Scenes()->GoToPlayScene(game, 500);
        ASSERT_TRUE(RunUntil([] { return Play() && Play()->IsActive(); }));
        Play()->ShowGameTeaser(*Event::Instance());
        ASSERT_TRUE(RunUntil([this] { return Saw("target 500 000 | climb-down 0%"); }))
            << ::testing::PrintToString(player);
    }

    // Status 200 means that the emulator took the command. Its effect reaches the app later, so
    // callers wait with RunUntil afterwards.
    void Control(const std::string& body) {
        const auto answer = sim.Post("/__sim/biggest-winner", body);
        ASSERT_EQ(answer.status, 200) << answer.body;
    }

    // Looks the popup up anew on each call, as one popup replaces another during a test. The
    // result is null while none is shown or its scene is not there yet.
    static LevelUpScene* LevelUp() {
        const auto* handle = ShownPopup(Event::LevelUpLayerAddress);
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found =
            scene ? scene->FindComponents<LevelUpScene>() : std::vector<LevelUpScene*>{};
        return found.empty() ? nullptr : found.front();
    }

    // The "rewardAmount" of every claim the emulator received, in order.
    std::vector<std::int64_t> Claims() const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<std::int64_t> claims;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == "/events/claimBiggestWin2") {
                claims.push_back(log.At(i)["json"]["rewardAmount"].AsInt64());
            }
        }
        return claims;
    }

    // The log lines that name the text, one a line.
    std::string Matching(std::string_view text) const {
        std::string found;
        for (const auto& line : logs) {
            if (line.find(text) != std::string::npos) {
                found += line + "\n";
            }
        }
        return found;
    }

    static std::int64_t Chips() { return App()->Data()->User().WalletChips(); }
};

// Covers three ways to close a popup: the collect button, a following stage-up and a plain close.
// Each must lead to one claim with that popup's own reward.
TEST_F(ChipOlympIntegrationTest, EachLevelUpPopupClaimsItsRewardOnceHoweverItCloses) {
    StartInGame();
    Control(R"({"action": "progress", "climbDown": 40})");
    ASSERT_TRUE(RunUntil([this] { return Saw("target 500 000 | climb-down 40%"); }))
        << ::testing::PrintToString(player);

    const std::int64_t before = Chips();
    Control(R"({"action": "up"})");
    ASSERT_TRUE(RunUntil([] { return LevelUp() != nullptr; }));
    ASSERT_TRUE(RunUntil([this] { return Saw("target 550 000 | climb-down 0%"); }));
    // The popup can be found before it holds its amount, so this gives it a little time. The
    // result is not checked here; the claim below would show a wrong amount.
    RunUntil([] { return LevelUp()->WinAmount() == 55000; }, 3);
    LevelUp()->OnTapCollect();
    // Waits for the popup to go as well, because closing is a second chance to claim. After that
    // the list must still hold a single 55000.
    ASSERT_TRUE(RunUntil([&] { return Chips() == before + 55000 && LevelUp() == nullptr; }));
    EXPECT_EQ(Claims(), (std::vector<std::int64_t>{55000})) << "the second claim was dropped";

    Control(R"({"action": "up"})");
    ASSERT_TRUE(RunUntil([] { return LevelUp() && LevelUp()->WinAmount() == 60000; }));
    Control(R"({"action": "up"})");
    // Nobody taps here: the claim for 60000 comes from the first popup being closed by the second
    // stage-up.
    ASSERT_TRUE(RunUntil([this] { return Claims().size() == 2; }));
    EXPECT_EQ(Claims(), (std::vector<std::int64_t>{55000, 60000}))
        << "the second stage-up closed the first popup, which claimed its own reward";
    // The next popup waits until the closing one is gone, so its step is not lost.
    ASSERT_TRUE(RunUntil([] { return LevelUp() && LevelUp()->WinAmount() == 75000; }));
    EXPECT_EQ(CountLogs("Scene already loaded: chipolymp/scenes/level_up_layer"), 0u)
        << Matching("level_up");

    Control(R"({"action": "up"})");
    ASSERT_TRUE(RunUntil([] { return LevelUp() && LevelUp()->WinAmount() == 100000; }));
    LevelUp()->CloseScene();
    // The full sum is 290000, and the wait is for exact equality, so a missing reward would let it
    // run out. The claim list then shows the amounts in the order the popups closed.
    ASSERT_TRUE(RunUntil([&] { return Chips() == before + 55000 + 60000 + 75000 + 100000; }));
    EXPECT_EQ(Claims(), (std::vector<std::int64_t>{55000, 60000, 75000, 100000}));
}

TEST_F(ChipOlympIntegrationTest, AStageDownOpensItsPopupAndAnEmptyClimbDownChangesNothing) {
    StartInGame();
    Control(R"({"action": "down"})");
    ASSERT_TRUE(RunUntil([] { return ShownPopup(Event::LevelDownLayerAddress) != nullptr; }));
    EXPECT_GE(CountLogs("stage down socket execute"), 1u);

    // This push is written by hand and addressed to the logged-in user. It names the climb-down
    // type but carries no payload.
    const std::string push =
        R"({"userId": ")" + App()->Data()->User().Id() +
        R"(", "event": "message", "args": [{"s": "suite", "target": "user", "type": "biggest-winner-climb-down"}]})";
    ASSERT_EQ(sim.Post("/__sim/push", push).status, 200);
    // The earlier stage-down had a payload, so this message can come only from the second push.
    // Waiting for it also makes sure that the push was handled before the count below is read.
    ASSERT_TRUE(RunUntil([this] { return CountLogs("stage down socket response empty") == 1; }));
    EXPECT_EQ(CountLogs("Stage down triggered"), 1u) << "only the first push stepped down";
}

}  // namespace
}  // namespace chipolympintegration
