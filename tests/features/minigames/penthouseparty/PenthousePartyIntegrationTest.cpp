// The penthouse challenge against the backend emulator, started like the client: the init
// call loads floor 0, the socket's pushes reach the record under "suite_user_penthouse-party"
// (a completed floor, a failure from floor 3), play on climbs a floor, collect answers
// "data":[] and the tower starts anew.

#include <gtest/gtest.h>

#include <string>

#include "app/StartUpFixture.h"
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"

namespace penthouseintegration {
namespace {

namespace PenthouseParty = features::minigames::PenthouseParty;
using PenthouseParty::Event;
using PenthouseParty::ModifiedBy;

// The event's own request methods drive the outgoing calls, while sim.Post makes the emulator push
// a floor change. Since both arrive asynchronously, each step waits until the record shows a value
// its predecessor did not leave there, and then checks the fields.
class PenthousePartyIntegrationTest : public apptest::StartUpTest {
protected:
    Event* Start() {
        sim.Scenario("penthouse");
        Boot();
        EXPECT_TRUE(RunUntil(&Started));
        EXPECT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
        return Event::Instance();
    }
    // Static so that the captureless lambdas given to RunUntil can call it. It dereferences the
    // instance, so Start must have returned an event first.
    static const PenthouseParty::EventData& Record() { return Event::Instance()->Data(); }
};

TEST_F(PenthousePartyIntegrationTest, PushesAndBothDecisionsMoveTheFloorAsTheBackendSays) {
    auto* event = Start();
    ASSERT_NE(event, nullptr);
    event->SendInitRequest();
    // A record without an init answer has MaxAttempts 0, so 10 shows that the answer has arrived.
    ASSERT_TRUE(RunUntil([] { return Record().MaxAttempts == 10; }, 15));
    EXPECT_EQ(Record().Status, ModifiedBy::Progress);
    EXPECT_EQ(Record().Target, 400);

    sim.Post("/__sim/penthouse", R"({"status": "next-level-play-request"})");
    ASSERT_TRUE(RunUntil([] { return Record().ModifiedBy == ModifiedBy::LevelSuccess; }, 15));
    EXPECT_EQ(Record().AbsoluteChipsWonOverAllAttempts, 400);
    event->SendProceedRequest();
    ASSERT_TRUE(RunUntil([] { return Record().ModifiedBy == ModifiedBy::Proceed; }, 15));
    EXPECT_EQ(Record().Level, 1);
    EXPECT_EQ(Record().Target, 800);

    // The push names floor 3 as the lost one. The record keeps that number in FailedAtLevel and
    // drops Level to 0.
    sim.Post("/__sim/penthouse", R"({"status": "level-failed", "level": 3})");
    ASSERT_TRUE(RunUntil([] { return Record().ModifiedBy == ModifiedBy::LevelFailed; }, 15));
    EXPECT_EQ(Record().FailedAtLevel, 3);
    EXPECT_EQ(Record().Level, 0);

    sim.Post("/__sim/penthouse", R"({"status": "next-level-play-request", "level": 2})");
    ASSERT_TRUE(RunUntil([] { return Record().ModifiedBy == ModifiedBy::LevelSuccess; }, 15));
    // ModifiedBy names the last message applied, here the init call, while Status holds the floor
    // state inside its answer. A completed floor 2 therefore reads Init and LevelSuccess together.
    event->SendInitRequest();
    ASSERT_TRUE(RunUntil([] { return Record().ModifiedBy == ModifiedBy::Init; }, 15));
    EXPECT_EQ(Record().Status, ModifiedBy::LevelSuccess);
    EXPECT_EQ(Record().Level, 2);
    event->SendCollectRequest();
    ASSERT_TRUE(RunUntil([] { return Record().ModifiedBy == ModifiedBy::Collect; }, 15));
    // CollectedAtLevel takes the level held before the answer's empty list resets Level to 0.
    EXPECT_EQ(Record().CollectedAtLevel, 2);
    EXPECT_EQ(Record().Level, 0);
    EXPECT_EQ(CountRequests("/penthouse-party/collect"), 1u);
}

}  // namespace
}  // namespace penthouseintegration
