// The high-roller duel against the backend emulator: a high roller of the scenario
// "highroller" finds the duel open, its game teaser in the play scene connects, a bet runs the
// scripted duel to the win scene, whose collect pays the chips; the next duel, set to be lost,
// ends in the lose scene, whose close brings the bets back. Losing the status deactivates the
// duel and closes its socket.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/app/Session.h"
#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "features/competitions/highrollerduel/BetView.h"
#include "features/competitions/highrollerduel/GameTeaser.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/InfoScene.h"
#include "features/competitions/highrollerduel/WinScene.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "ui/DefaultButton.h"

namespace highrollerduelintegration {
namespace {

namespace HighrollerDuel = features::competitions::HighrollerDuel;
using HighrollerDuel::Event;

// Runs the whole app against the emulator. Progress is followed through the lines of the player
// output, which the tests wait for with RunUntil because the app, the socket and the scenes answer
// in their own time.
class HighrollerDuelIntegrationTest : public apptest::StartUpTest {
protected:
    // Null while no play scene is open or while the open one is of another type, which lets it
    // serve as a wait condition.
    static features::lobby::PlayScene* Play() {
        return dynamic_cast<features::lobby::PlayScene*>(App()->Scenes()->PlayScene());
    }
    // Null at any missing step: no play scene, an empty slot or another event's teaser in it. The
    // tests use the result directly once the bets have been seen.
    static HighrollerDuel::GameTeaser* Teaser() {
        auto* play = Play();
        auto* slot = play ? play->gameTeaser.Get() : nullptr;
        return slot ? dynamic_cast<HighrollerDuel::GameTeaser*>(slot->ActiveView()) : nullptr;
    }
    // Compares whole lines and returns how often one was printed, so a test can tell a repeated
    // text from its first appearance.
    std::size_t Saw(const std::string& line) const {
        return static_cast<std::size_t>(
            std::count(player.begin(), player.end(), "[player] Duel: " + line));
    }
    // Sets how the next duel runs, so it has to come before the bet. Matching, preparing and 10
    // ticks of 300 ms add up to about 4.1 s, well within the 20 s the tests wait for the outcome.
    void ConfigureDuel(const std::string& outcome) {
        const auto answer = sim.Post("/__sim/competition/config",
                                     R"({"server": "duel", "matchMs": 100, "prepareMs": 1000, )"
                                     R"("tickMs": 300, "runTicks": 10, "outcome": ")" +
                                         outcome + R"("})");
        ASSERT_EQ(answer.status, 200) << answer.body;
    }
    // The scenario is set before the app boots, so the user is a high roller from the first login.
    // Each later step waits for the one it depends on: the start, the active event, the play
    // scene, and at last the bets, which prove that the teaser is connected and has its choices.
    void StartDuel() {
        ASSERT_EQ(sim.Post("/__sim/scenario", R"({"name": "highroller"})").status, 200);
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
        auto game = App()->Data()->Games().GetGame("lucky-sevens");
        ASSERT_TRUE(game);
        App()->Scenes()->GoToPlayScene(game, 500);
        ASSERT_TRUE(RunUntil([] { return Play() && Play()->IsActive(); }));
        Play()->ShowGameTeaser(*Event::Instance());
        ASSERT_TRUE(RunUntil([this] { return Saw("Bets 500 / 250 / 100") > 0; }))
            << ::testing::PrintToString(player);
    }
};

TEST_F(HighrollerDuelIntegrationTest, ADuelWonPaysAtTheCollectAndOneLostShowsTheBetsAgain) {
    ConfigureDuel("win");
    StartDuel();
    // Read before the first bet, as the base for both wallet checks below.
    const std::int64_t chips = App()->Data()->User().WalletChips();
    Teaser()->betView->OnTapHigh();
    ASSERT_TRUE(RunUntil([this] { return Saw("Won 5000 chips | 150 loyalty points") == 1; }, 20))
        << ::testing::PrintToString(player);
    EXPECT_EQ(Saw("Result: rank 1"), 1u);
    // The race must have printed its chips and time at least once; the exact numbers depend on the
    // ticks and are left open.
    EXPECT_TRUE(std::any_of(player.begin(), player.end(), [](const std::string& line) {
        return line.find("[player] Duel: ") == 0 && line.find(" vs ") != std::string::npos &&
               line.find(" left") != std::string::npos;
    }));
    const auto* handle = App()->Scenes()->FindSceneHandle(Event::WinSceneAddress);
    auto* win = handle ? dynamic_cast<HighrollerDuel::WinScene*>(handle->Controller()) : nullptr;
    ASSERT_NE(win, nullptr);
    // The bets have been printed before, so their return can only be seen as a higher count. It is
    // read before the collect so that a quick answer is not missed.
    const auto betsShown = Saw("Bets 500 / 250 / 100");
    win->OnCollect();
    // A second tap at once, before any answer can arrive. The socket log below must still hold a
    // single collect.
    win->OnCollect();
    ASSERT_TRUE(RunUntil([&] { return App()->Data()->User().WalletChips() == chips + 5000; }));
    ASSERT_TRUE(RunUntil([&] { return Saw("Bets 500 / 250 / 100") > betsShown; }));
    const auto socketLog = sim.SocketLog();
    std::size_t collects = 0;
    // Each search starts one character after the last hit, so every message is counted once.
    for (auto at = socketLog.find(R"("type":"collect")"); at != std::string::npos;
         at = socketLog.find(R"("type":"collect")", at + 1)) {
        ++collects;
    }
    EXPECT_EQ(collects, 1u) << "the button goes at the first tap";

    // The same app and teaser go on to the second duel; the emulator's new settings apply to it.
    ConfigureDuel("lose");
    Teaser()->betView->OnTapMid();
    ASSERT_TRUE(RunUntil([this] { return Saw("Lost") == 1; }, 20))
        << ::testing::PrintToString(player);
    EXPECT_EQ(Saw("Result: rank 2"), 1u);
    const auto betsBeforeClose = Saw("Bets 500 / 250 / 100");
    // Closed from outside, without a tap on OK, which must bring the bets back all the same.
    App()->Scenes()->CloseScene(std::string(Event::LostSceneAddress));
    ASSERT_TRUE(RunUntil([&] { return Saw("Bets 500 / 250 / 100") > betsBeforeClose; }))
        << ::testing::PrintToString(player);
    // The balance is still the one reached after the collect: the lost duel has not changed it.
    EXPECT_EQ(App()->Data()->User().WalletChips(), chips + 5000);
    ExpectNoSecretInOutput();
}

TEST_F(HighrollerDuelIntegrationTest, TheInfoSceneOffersOkInAGameAndPlayFromTheLounge) {
    ASSERT_EQ(sim.Post("/__sim/scenario", R"({"name": "highroller"})").status, 200);
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
    // Opened as from within a running game, which gives the player an OK button and no way to
    // start another game.
    Event::OpenInfoScene(true);
    ASSERT_TRUE(RunUntil([this] { return Saw("Info open | ok") == 1; }));
    App()->Scenes()->CloseScene(std::string(Event::InfoSceneAddress));
    // Waits until the scene is gone, so the lounge opens a new one and the handle found below is
    // not the old one.
    ASSERT_TRUE(RunUntil([] { return !App()->Scenes()->IsSceneOpen(Event::InfoSceneAddress); }));

    // The way in from the lounge, where no game is running and the scene offers to play instead.
    features::competitions::Highroller::Feature::OpenHighrollerDuel();
    ASSERT_TRUE(RunUntil([this] { return Saw("Info open | play") == 1; }));
    const auto* handle = App()->Scenes()->FindSceneHandle(Event::InfoSceneAddress);
    auto* info = handle ? dynamic_cast<HighrollerDuel::InfoScene*>(handle->Controller()) : nullptr;
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->playButton && info->playButton->GetObject().ActiveSelf());
    EXPECT_FALSE(info->okButton->GetObject().ActiveSelf());
    info->OnPlay();
    // The last played game starts: a new player's is the build's default, with its bets.
    EXPECT_TRUE(RunUntil([this] {
        return std::any_of(player.begin(), player.end(), [](const std::string& line) {
            return line.find("[player] Bet select: ") == 0;
        });
    })) << ::testing::PrintToString(player);
    // Starting the game must also close the info scene.
    EXPECT_TRUE(RunUntil([] { return !App()->Scenes()->IsSceneOpen(Event::InfoSceneAddress); }));
}

TEST_F(HighrollerDuelIntegrationTest, LosingTheStatusDeactivatesTheDuelAndClosesItsSocket) {
    StartDuel();
    // Proves that a connection was made; without it the disconnect looked for at the end would say
    // nothing.
    const auto connected = sim.SocketLog();
    ASSERT_NE(connected.find(R"("type":"connect","server":"duel")"), std::string::npos)
        << connected;
    const auto& user = App()->Data()->User();
    // Changes the status in the emulator alone. The app learns of it through the session reload
    // that follows.
    ASSERT_EQ(
        sim.Post("/__sim/highroller", R"({"userId": ")" + user.Id() + R"(", "active": false})")
            .status,
        200);
    App()->Session()->Reload(true);
    // The event object stays and just turns inactive, which is why it can still be asked here.
    ASSERT_TRUE(RunUntil([] { return !Event::Instance()->IsActive(); }));
    EXPECT_TRUE(RunUntil([this] {
        return sim.SocketLog().find(R"("type":"disconnect","server":"duel")") != std::string::npos;
    })) << sim.SocketLog();
}

}  // namespace
}  // namespace highrollerduelintegration
