// The slot race against the backend emulator: the heartbeat's event registers its teasers
// after a visible ladder, the game teaser connects and runs one scripted race from opt-in to
// the claim, the booking credits the level and changes the next ladder, and the next info
// brings the opt-in view again; with every ladder answer failing the event shows no teasers.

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
#include "features/competitions/slotrace/CollectableReward.h"
#include "features/competitions/slotrace/CollectableView.h"
#include "features/competitions/slotrace/FinishView.h"
#include "features/competitions/slotrace/GameTeaser.h"
#include "features/competitions/slotrace/OptInView.h"
#include "features/competitions/slotrace/RewardsView.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/playteasers/GameTeaser.h"

namespace slotraceintegration {
namespace {

using features::competitions::SlotRace::Event;
using features::competitions::SlotRace::GameTeaser;

class SlotRaceIntegrationTest : public apptest::StartUpTest {
protected:
    // Null when there is no play scene or it is of another type, so the waits below can poll it
    // while scenes change.
    static features::lobby::PlayScene* Play() {
        return dynamic_cast<features::lobby::PlayScene*>(App()->Scenes()->PlayScene());
    }
    // Null as long as there is no play scene, the slot is empty or another view is active in it.
    // The race test uses it unchecked only after a logged line has shown that the teaser is
    // running.
    static GameTeaser* Teaser() {
        auto* play = Play();
        auto* slot = play ? play->gameTeaser.Get() : nullptr;
        return slot ? dynamic_cast<GameTeaser*>(slot->ActiveView()) : nullptr;
    }
    // Compares whole lines, so "race" does not match a longer line that contains it. The log only
    // grows during a test, so once true this stays true.
    bool Saw(const std::string& line) const {
        return std::count(player.begin(), player.end(), "[player] Slot race: " + line) > 0;
    }
    // Needed where a line is expected a second time, since Saw would already be satisfied by the
    // first.
    std::size_t Count(const std::string& line) const {
        return static_cast<std::size_t>(
            std::count(player.begin(), player.end(), "[player] Slot race: " + line));
    }
    // Anything the emulator should do differently has to be set before this call, because the
    // event loads its data during start-up. Once it returns without a failure, tests may use
    // Event::Instance() without a null check.
    void Start() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
    }
};

TEST_F(SlotRaceIntegrationTest, OneScriptedRaceFromOptInToABookingAndTheNextRound) {
    // Short times keep the race brief: three ticks of 100 ms make about 300 ms of running. The
    // 1500 ms of preparation leave room for a countdown line to appear.
    const auto timing = sim.Post("/__sim/competition/config",
                                 R"({"server": "slot-race", "matchMs": 100, "prepareMs": 1500, )"
                                 R"("tickMs": 100, "runTicks": 3})");
    ASSERT_EQ(timing.status, 200) << timing.body;
    Start();
    ASSERT_TRUE(RunUntil([] { return Event::Instance()->Rewards().size() == 3; }));
    EXPECT_EQ(Event::Instance()->Theme(), "helmets");
    EXPECT_EQ(Event::Instance()->FlagCount(), 3);
    auto game = App()->Data()->Games().GetGame("lucky-sevens");
    ASSERT_TRUE(game);
    App()->Scenes()->GoToPlayScene(game, 500);
    ASSERT_TRUE(RunUntil([] { return Play() && Play()->IsActive(); }));
    Play()->ShowGameTeaser(*Event::Instance());
    ASSERT_TRUE(RunUntil([this] { return Saw("opt-in 3/5 flags"); }))
        << ::testing::PrintToString(player);

    Teaser()->optInView->OnTapOptIn();
    // Waits for the end first and checks the stages afterwards, which works because earlier lines
    // stay in the log. Their order is not checked.
    ASSERT_TRUE(RunUntil([this] { return Saw("finish place 1 | 2 flags"); }))
        << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("qualify"));
    // With 1.5 seconds to prepare, the first whole second shown depends on when the message is
    // handled, so either value is accepted.
    EXPECT_TRUE(Saw("countdown 2 s") || Saw("countdown 1 s")) << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("race"));
    Teaser()->finishView->OnTapContinue();
    ASSERT_TRUE(RunUntil([this] { return Saw("collectable"); }));

    // The claim's rewards view first runs on the ladder held; the info it sends brings the
    // ladder with level 1 reached.
    Teaser()->collectableView->OnTapContinue();
    ASSERT_TRUE(RunUntil([this] { return Saw("rewards level 1"); }))
        << ::testing::PrintToString(player);
    // Read before the tap, so the credit is measured as a difference of 50000 whatever the wallet
    // held.
    const auto chips = App()->Data()->User().WalletChips();
    Teaser()->rewardsView->lower->OnTapCollect();
    ASSERT_TRUE(RunUntil([] {
        const auto& ladder = Event::Instance()->Rewards();
        // The ladder is fetched anew on each poll and may be empty at that moment, so the size is
        // checked before the first level is read.
        return !ladder.empty() && ladder[0].IsCollected();
    })) << ::testing::PrintToString(RequestPaths());
    EXPECT_EQ(CountRequests("/competitions2/bookSingleSlotRaceReward"), 1u);
    ASSERT_TRUE(RunUntil([chips] { return App()->Data()->User().WalletChips() == chips + 50000; }));
    // The first opt-in already logged this line, so only a count of two proves that the next round
    // has begun.
    ASSERT_TRUE(RunUntil([this] { return Count("opt-in 3/5 flags") == 2; }))
        << ::testing::PrintToString(player);
    ExpectNoSecretInOutput();
}

TEST_F(SlotRaceIntegrationTest, AFailingLadderLeavesTheEventWithoutTeasers) {
    // Set before Start, so that the very first ladder request already fails.
    sim.Scenario("competition-initial-fails");
    Start();
    // At least one, not exactly one, because a failed request may be repeated.
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/competitions2/initial") >= 1; }));
    // That teasers stay away cannot be waited for, so the loop runs on for a while to give a wrong
    // registration time to happen.
    loop.RunFor(1);
    EXPECT_TRUE(Event::Instance()->Rewards().empty());
    // The failure concerns the ladder alone: the event keeps its service and merely stays
    // unregistered with the teaser manager.
    EXPECT_TRUE(Event::Instance()->Service() != nullptr);
    auto* teasers = core::feature::TeaserManager::Running();
    ASSERT_TRUE(teasers);
    EXPECT_FALSE(teasers->IsRegistered(*Event::Instance()));
}

}  // namespace
}  // namespace slotraceintegration
