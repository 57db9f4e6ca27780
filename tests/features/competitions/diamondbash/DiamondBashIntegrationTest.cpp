// The gem race against the backend emulator: the heartbeat's event registers its teasers at
// once, the game teaser in the play scene connects and the scripted race runs from the info
// the service sends to the result (takes of the player and a bot, a freeze the player sets off
// by running into the frozen racer), the reward view's collect credits the chips; with
// "gem-race-no-socket" the activation fails and nothing connects.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/feature/TeaserManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/GameTeaser.h"
#include "features/competitions/diamondbash/Gem.h"
#include "features/competitions/diamondbash/PlayView.h"
#include "features/competitions/diamondbash/RaceTrack.h"
#include "features/competitions/diamondbash/Racer.h"
#include "features/competitions/diamondbash/RewardView.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace diamondbashintegration {
namespace {

namespace DiamondBash = features::competitions::DiamondBash;
using DiamondBash::Event;

// The static helpers look the views up afresh on each call and give null while any link in the
// chain is absent, so a RunUntil condition can poll them from the first frame on. A test picks its
// service settings or scenario first, then calls Start(), then OpenPlayScene(), and after that
// reads the views or the player's lines.
class DiamondBashIntegrationTest : public apptest::StartUpTest {
protected:
    static features::lobby::PlayScene* Play() {
        return dynamic_cast<features::lobby::PlayScene*>(App()->Scenes()->PlayScene());
    }
    // The slot can hold another kind of teaser; the cast then gives null, which the callers take
    // as "not there yet".
    static DiamondBash::GameTeaser* Teaser() {
        auto* play = Play();
        auto* slot = play ? play->gameTeaser.Get() : nullptr;
        return slot ? dynamic_cast<DiamondBash::GameTeaser*>(slot->ActiveView()) : nullptr;
    }
    static DiamondBash::RaceTrack* Track() {
        auto* teaser = Teaser();
        auto* view = teaser ? teaser->Play() : nullptr;
        return view ? view->Track() : nullptr;
    }
    // Compares whole lines, so the text after the prefix must be complete. Lines with a changing
    // clock need a prefix search instead.
    bool Saw(const std::string& line) const {
        return std::count(player.begin(), player.end(), "[player] Gem race: " + line) > 0;
    }
    bool Logged(const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    // Waits in two steps, since the app can count as started before the event exists or is active.
    void Start() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
    }
    // Needs Start() first, because the event instance is dereferenced. The wait comes before
    // ShowGameTeaser, which is called on the active play scene.
    void OpenPlayScene() {
        auto game = App()->Data()->Games().GetGame("lucky-sevens");
        ASSERT_TRUE(game);
        App()->Scenes()->GoToPlayScene(game, 500);
        ASSERT_TRUE(RunUntil([] { return Play() && Play()->IsActive(); }));
        Play()->ShowGameTeaser(*Event::Instance());
    }
};

TEST_F(DiamondBashIntegrationTest, OneScriptedRaceWithTakesAndAFreezeToTheCollect) {
    // Sent before Start(), so the race's timing is already set when the app boots.
    const auto timing = sim.Post("/__sim/competition/config",
                                 R"({"server": "gem-race", "matchMs": 100, "prepareMs": 1500, )"
                                 R"("tickMs": 400, "runTicks": 20})");
    ASSERT_EQ(timing.status, 200) << timing.body;
    Start();
    auto* teasers = core::feature::TeaserManager::Running();
    ASSERT_TRUE(teasers && teasers->IsRegistered(*Event::Instance()));
    OpenPlayScene();

    // Both states pass during the race and the track is empty at its end, so they are gathered
    // while it runs; once true, a flag stays true.
    bool collected = false;
    bool frozen = false;
    const bool finished = RunUntil(
        [&] {
            // The track is null until the teaser is shown, and such rounds only check for the
            // result line.
            if (auto* track = Track()) {
                for (const auto& [id, racer] : track->AllRacers()) {
                    frozen = frozen || racer->IsOverTaken();
                }
                for (int i = 0; i < track->GemsAmount(); ++i) {
                    collected = collected || track->GetGemAt(i)->Collected();
                }
            }
            return Saw("place 1 | 3 gems | 1 250 000");
        },
        40);
    ASSERT_TRUE(finished) << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("Queued | 0 gems | 00:00 left")) << ::testing::PrintToString(player);
    // Only the start of the line is fixed, because the time left depends on the moment the second
    // gem was counted.
    EXPECT_TRUE(std::any_of(player.begin(), player.end(), [](const std::string& line) {
        return line.find("[player] Gem race: Play | 2 gems | ") == 0;
    }));
    EXPECT_TRUE(collected) << "a taker's racer reached its gem";
    EXPECT_TRUE(frozen) << "the player ran into the racer it froze";
    EXPECT_TRUE(Track()->AllRacers().empty()) << "the finished game cleared the track";
    EXPECT_TRUE(Event::Instance()->HasUserNotification());
    EXPECT_NE(sim.SocketLog().find(R"("server":"gem-race")"), std::string::npos);

    // The balance is read before the tap and copied into the condition. The credit arrives later,
    // so the test waits for the exact sum, the 1 250 000 of the result line.
    const auto chips = App()->Data()->User().WalletChips();
    Teaser()->Reward()->OnTapCollect();
    ASSERT_TRUE(
        RunUntil([chips] { return App()->Data()->User().WalletChips() == chips + 1'250'000; }));
    EXPECT_FALSE(Event::Instance()->HasUserNotification());
    ExpectNoSecretInOutput();
}

TEST_F(DiamondBashIntegrationTest, WithoutASocketTheActivationFailsAndNothingConnects) {
    // Chosen before Start(), so that the activation during the boot already meets it.
    sim.Scenario("gem-race-no-socket");
    Start();
    // Start() waits only for the event to be active; the failure shows in the log, so the service
    // is checked after that line.
    ASSERT_TRUE(RunUntil([this] { return Logged("Event activation failed: gem-race-classic"); }));
    EXPECT_EQ(Event::Instance()->Service(), nullptr);
    auto* teasers = core::feature::TeaserManager::Running();
    ASSERT_TRUE(teasers && teasers->IsRegistered(*Event::Instance()));
    OpenPlayScene();
    ASSERT_TRUE(RunUntil([] { return Teaser() != nullptr; }));
    // That something does not happen cannot be waited for, so the loop runs on for a while to give
    // a connection the chance to appear before the socket log is searched.
    loop.RunFor(2);
    EXPECT_EQ(Teaser()->viewsManager->ActiveView()->GetObject().Name(), "Prepare");
    EXPECT_EQ(sim.SocketLog().find(R"("server":"gem-race")"), std::string::npos)
        << "no connection to the gem race's server";
}

}  // namespace
}  // namespace diamondbashintegration
