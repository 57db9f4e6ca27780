// The suitcase banker game against the backend emulator: the heartbeat's "BRASTOW" entry
// activates the event, pushes raise the count, a deactivation drops them and a new activation
// applies each once; "suitcase-fails-once" plays a game whose first pick and first take fail
// and are tapped again, with "index" sent as text, to the claim that closes the scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "core/app/Session.h"
#include "features/minigames/richspoils/ClaimView.h"
#include "features/minigames/richspoils/CollectView.h"
#include "features/minigames/richspoils/CollectableManager.h"
#include "features/minigames/richspoils/CollectableSuitcase.h"
#include "features/minigames/richspoils/GameScene.h"
#include "features/minigames/richspoils/LockAnimationHandler.h"
#include "features/minigames/richspoils/OfferView.h"
#include "features/minigames/richspoils/PickAnimationHandler.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace richspoilsintegration {
namespace {

namespace RichSpoils = features::minigames::RichSpoils;
using RichSpoils::Event;
using RichSpoils::GameScene;
using RichSpoils::GameStatus;

// Drives the whole app against the simulated backend and observes it from two sides: the lines
// shown to the player and the simulator's request log. BootInto comes first, because the other
// helpers read the live event and scene singletons. Answers and animations finish some frames
// after the call that starts them, so each step waits with RunUntil before the next one acts.
class RichSpoilsIntegrationTest : public apptest::StartUpTest {
protected:
    // The scenario is set before Boot so that it already governs the first requests. The last wait
    // ends once the event holds a record, which Amount() dereferences without a check.
    void BootInto(const std::string& scenario) {
        sim.Scenario(scenario);
        Boot();
        ASSERT_TRUE(RunUntil(&Started));
        ASSERT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->Data(); }));
    }
    bool Saw(const std::string& line) const { return Count(line) > 0; }
    // Counts entries containing the text, so an entry that holds it twice still adds one. Matching
    // by substring lets callers pass just the start of a line, such as "opened 1 | ".
    std::size_t Count(const std::string& line) const {
        std::size_t seen = 0;
        for (const auto& shown : player) {
            seen += shown.find(line) != std::string::npos ? 1 : 0;
        }
        return seen;
    }
    // Parses the whole log again on each call, so the bodies keep log order and a result taken
    // earlier does not grow. The path has to match exactly, unlike the text in Count.
    std::vector<foundation::json::Value> Bodies(const std::string& path) const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<foundation::json::Value> bodies;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == path) {
                bodies.push_back(log.At(i)["json"]);
            }
        }
        return bodies;
    }
    // A heartbeat, answered.
    void Refresh() {
        // Taken before the reload, so a heartbeat sent earlier cannot satisfy the wait below.
        const auto before = CountRequests("/heartbeat");
        App()->Session()->Reload(true);
        ASSERT_TRUE(RunUntil([&] { return CountRequests("/heartbeat") > before; }));
        // The wait ends when the request is counted; these frames let the app apply the answer.
        loop.RunFrames(5);
    }
    static int Amount() { return Event::Instance()->Data()->Amount; }
    // Null until scene, view and manager all exist, which lets the tests poll it while the scene
    // is still loading.
    static RichSpoils::CollectableManager* Board() {
        auto* scene = GameScene::Instance();
        auto* view = scene ? scene->collectableView.Get() : nullptr;
        return view ? view->manager.Get() : nullptr;
    }
    // Looks a suitcase up by its index rather than its place, because the shuffle decides which
    // place carries which index. Board() must not be null here.
    static RichSpoils::CollectableSuitcase* SuitcaseOf(int index) {
        for (const auto& suitcase : Board()->suitcases) {
            if (suitcase->TargetIndex() == index) {
                return suitcase.Get();
            }
        }
        return nullptr;
    }
    static bool BoardTakesTaps() {
        auto* board = Board();
        return board && !board->pickAnimation->IsRunning() && !board->lockAnimation->IsRunning();
    }
    // Waits until neither the pick nor the lock animation runs, then calls the board's handler
    // directly instead of going through a button.
    void Tap(int index) {
        ASSERT_TRUE(RunUntil(&BoardTakesTaps));
        auto* suitcase = SuitcaseOf(index);
        ASSERT_NE(suitcase, nullptr) << index;
        Board()->OnTapSuitcase(*suitcase);
    }
};

TEST_F(RichSpoilsIntegrationTest, PushesCountWhileActiveAndAreDroppedAfterADeactivation) {
    BootInto("suitcase");
    ASSERT_TRUE(RunUntil([this] { return Saw("[player] Suitcase: 3/10 collected"); }));
    EXPECT_EQ(CountRequests("/brastow/userInit"), 1u);
    // Starts from the 3 of the scenario, so 3 + 2 gives the 5 awaited next.
    sim.Post("/__sim/suitcase", R"({"amount": 2})");
    ASSERT_TRUE(RunUntil([] { return Amount() == 5; }));
    EXPECT_TRUE(RunUntil([this] { return Saw("[player] Suitcase: 5/10 collected"); }));

    sim.Post("/__sim/events", R"({"ended": ["brastow-spring"]})");
    Refresh();
    ASSERT_TRUE(RunUntil([] { return !Event::Instance()->IsListening(); }));
    sim.Post("/__sim/suitcase", "{}");
    Refresh();  // the push went out before this heartbeat's answer
    EXPECT_EQ(Amount(), 5) << "pushes after the deactivation are dropped";

    sim.Post("/__sim/events", R"({"ended": []})");
    Refresh();
    // The dropped push still raised the emulator's own count from 5 to 6, and the new activation
    // reads that total from the backend.
    ASSERT_TRUE(RunUntil([] { return Event::Instance()->IsListening() && Amount() == 6; }));
    sim.Post("/__sim/suitcase", "{}");
    ASSERT_TRUE(RunUntil([] { return Amount() == 7; }));
    // Gives a second application of the same push time to print its line before the lines are
    // counted.
    loop.RunFrames(10);
    EXPECT_EQ(Count("[player] Suitcase: 7/10 collected"), 1u) << "applied once";
    ExpectNoSecretInOutput();
}

TEST_F(RichSpoilsIntegrationTest, AFailedPickAndAFailedTakeAreTappedAgainUpToTheClaim) {
    BootInto("suitcase-fails-once");
    Event::Instance()->OpenGameScene();
    ASSERT_TRUE(
        RunUntil([] { return Board() && GameScene::Instance()->collectableView->IsOpen(); }));
    EXPECT_TRUE(
        RunUntil([this] { return Saw("[player] Suitcase: collect view | round 1 | lock"); }));
    Tap(0);
    ASSERT_TRUE(RunUntil([this] { return Saw("[player] Suitcase: locked 0"); }));
    // Asserted rather than expected, because the next lines index the first body.
    ASSERT_EQ(Bodies("/brastow/setLocked").size(), 1u);
    EXPECT_EQ(Bodies("/brastow/setLocked")[0]["index"].AsString(), "0");
    EXPECT_TRUE(Bodies("/brastow/setLocked")[0]["index"].IsString());

    Tap(1);
    ASSERT_TRUE(
        RunUntil([this] { return CountLogs("Suitcase call brastow/setPicked failed") == 1; }));
    EXPECT_FALSE(Saw("[player] Suitcase: opened"));
    // A failed pick must leave the suitcase active, or the second tap on 1 would have nothing to
    // act on.
    EXPECT_TRUE(SuitcaseOf(1)->GetObject().ActiveSelf()) << "stays on the board";
    Tap(1);
    ASSERT_TRUE(RunUntil([this] { return Saw("[player] Suitcase: opened 1 | "); }));
    // With the repeated pick of 1, these make three opened suitcases, after which the banker's
    // offer arrives.
    Tap(2);
    Tap(3);
    ASSERT_TRUE(RunUntil([this] { return Saw("[player] Suitcase: offer "); }, 40));
    auto* offer = GameScene::Instance()->offerView.Get();
    // The buttons appear only after the offer has counted up, so the take waits for them.
    ASSERT_TRUE(RunUntil([&] { return offer->takeOfferBtn->GetObject().ActiveSelf(); }));
    offer->OnTapTake();
    ASSERT_TRUE(
        RunUntil([this] { return CountLogs("Suitcase call brastow/takeOffer failed") == 1; }));
    EXPECT_TRUE(offer->IsOpen());
    EXPECT_TRUE(offer->takeOfferBtn->GetObject().ActiveSelf()) << "the buttons stay";
    offer->OnTapTake();
    ASSERT_TRUE(RunUntil([] { return Event::Instance()->Status() == GameStatus::Finished; }));
    auto* claim = GameScene::Instance()->claimView.Get();
    ASSERT_TRUE(RunUntil([&] { return claim->IsOpen(); }));
    // Read before the claim, since claiming closes the scene and brings the record back to
    // running.
    const auto chips = Event::Instance()->Data()->Chips;
    EXPECT_GT(chips, 0);
    claim->OnTapClaim();
    ASSERT_TRUE(RunUntil([] { return GameScene::Instance() == nullptr; }));
    ASSERT_TRUE(RunUntil([this] { return Saw("[player] Suitcase: claimed "); }));
    ASSERT_TRUE(RunUntil([] { return Event::Instance()->Status() == GameStatus::Running; }));
    EXPECT_EQ(CountRequests("/brastow/claim"), 1u);
}

}  // namespace
}  // namespace richspoilsintegration
