// The dice board's event: the seven calls and the marker of each answer, an answer without
// "Data" that keeps the state, the merge of a push (status, the always-copied counts, dice only
// into held dice, members a push never changes), the stage read as 3, the notification
// threshold, a push and a throw in one frame, and pushes while inactive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/treasurequest/TreasureQuestContent.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "foundation/json/JsonValue.h"

namespace treasurequesttest {
namespace {

namespace TreasureQuest = features::minigames::TreasureQuest;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using TreasureQuest::ModifiedBy;

// The held members differ from their defaults wherever the merge tests look, so a push that clears
// or overwrites one is noticed. The second die has number 0 and a reward, and the null in
// DiceRewards still counts as an entry, which makes its size 2.
const std::string Held =
    R"({"status":"running","Progress":40,"FieldPosition":7,"Stage":1,"AmountThrows":2,)"
    R"("JokerThrowCosts":5,"Movement":[{"newFieldPosition":7}],"Theme":"spring",)"
    R"("RolledDices":{"dice1":{"number":3},"dice2":{"number":0,"reward":{"Type":"chips","Amount":"100"}}},)"
    R"("DiceRewards":[null,{"Type":"chips","Amount":"100"}],"FieldReward":{"Type":"chips","Amount":"7"},)"
    R"("FinalRewards":[{"Type":"chips","Amount":"9"}]})";

// The text goes in unquoted, so it must be valid JSON. The status in this body is separate from
// the HTTP status given to the backend.
std::string Answer(const std::string& data) {
    return R"({"status":200,"Data":)" + data + "}";
}

// Wraps the payload in the envelope ParseMessage expects. The payload is inserted as raw JSON and
// can be partial.
std::string Push(const std::string& payload) {
    return R"({"s":"","target":"user","type":"board-game2","payload":)" + payload + "}";
}

// Records the marker of each published update, so a test can tell what changed the state and
// whether anything was published at all.
class TreasureQuestEventTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { TreasureQuest::RegisterTreasureQuestContent({"default"}); }
    std::vector<std::string> Channels() const override {
        return {"treasurequest", "overlay", "mapi"};
    }
    // The base class sets up the world first, as the event is started in it. The subscription
    // comes before activation, so the first update is recorded too.
    void SetUp() override {
        EventWorldTest::SetUp();
        event = &StartFeature<TreasureQuest::Event>("board-game");
        updates = event->Updated.SubscribeScoped([this](TreasureQuest::Event& e) {
            // An update without data is recorded as GetInfo, the same marker a real "/get" leaves.
            // Tests that need data therefore check Data() as well.
            markers.push_back(e.Data() ? e.Data()->ModifiedBy : ModifiedBy::GetInfo);
        });
    }
    // A heartbeat that lists the event activates it and makes it send a "/get"; one with an empty
    // list deactivates it again.
    void Activate() { Heartbeat(HeartbeatWith({EventEntry("board-game", "")})); }
    // Activated, with Held answered to the activation's "/get".
    void ActivateHeld() {
        Activate();
        backend->Answer("board-game2/game/get", Answer(Held));
        loop.RunFrames(2);
        // Forgets the activation's own update, so an empty list later means that nothing was
        // published since.
        markers.clear();
    }
    // Hands the message straight to the event, with no socket involved. The change is applied at
    // once, but listeners hear of it only when frames run.
    void Receive(const std::string& message) {
        event->ParseMessage(foundation::json::Value::Parse(message));
    }

    TreasureQuest::Event* event = nullptr;
    platform::engine::Subscription updates;
    std::vector<ModifiedBy> markers;
};

// All answers carry the same data, so the marker alone tells which call was answered.
TEST_F(TreasureQuestEventTest, EachCallSendsItsPathAndItsAnswerCarriesItsMarker) {
    ActivateHeld();
    using Send = void (*)(TreasureQuest::Event&);
    // The lambdas capture nothing and so convert to plain function pointers, which lets one table
    // hold all the calls.
    const struct {
        Send send;
        const char* path;
        ModifiedBy marker;
    } cases[] = {
        {[](TreasureQuest::Event& e) { e.SendRunPendingGameRequest(); }, "board-game2/game/run",
         ModifiedBy::RunPending},
        {[](TreasureQuest::Event& e) { e.SendDiceRollRequest(); }, "board-game2/game/dice/roll",
         ModifiedBy::DiceRoll},
        {[](TreasureQuest::Event& e) { e.SendDiceBuyRequest(); }, "board-game2/game/dice/roll/buy",
         ModifiedBy::DiceBuy},
        {[](TreasureQuest::Event& e) { e.SendCollectDiceRewardsRequest(); },
         "board-game2/game/dice/rewards/collect", ModifiedBy::CollectDiceRewards},
        {[](TreasureQuest::Event& e) { e.SendCollectFieldRewardRequest(); },
         "board-game2/game/field/reward/collect", ModifiedBy::CollectFieldReward},
        {[](TreasureQuest::Event& e) { e.SendCollectFinalRewardRequest(); },
         "board-game2/game/collect", ModifiedBy::CollectFinalReward},
    };
    for (const auto& c : cases) {
        c.send(*event);
        backend->Answer(c.path, Answer(Held));
        loop.RunFrames(2);
        ASSERT_FALSE(markers.empty()) << c.path;
        EXPECT_EQ(markers.back(), c.marker) << c.path;
        const auto body = Body(c.path);
        EXPECT_TRUE(body["deviceId"].IsString()) << c.path;
        EXPECT_TRUE(body["sessionId"].IsString()) << c.path;
        // The two fields checked above are the whole body: the server gets no dice, field or price
        // from the client.
        EXPECT_EQ(body.Size(), 2u) << c.path << ": no field of its own";
    }
    bool completed = false;
    // The "/get" stands apart from the table because it takes a completion, which runs once the
    // answer is applied.
    event->SendGetGameInfoRequest([&] { completed = true; });
    backend->Answer("board-game2/game/get", Answer(Held));
    loop.RunFrames(2);
    EXPECT_TRUE(completed);
    EXPECT_EQ(markers.back(), ModifiedBy::GetInfo);
}

// Calls made while a "/get" is open share its answer instead of sending their own.
TEST_F(TreasureQuestEventTest, ASecondGetWhileOneIsInFlightWaitsForItsAnswer) {
    ActivateHeld();
    int opened = 0;
    // This call has no completion but is the one sent. The two after it only add their callbacks,
    // so one answer raises the count to 2.
    event->SendGetGameInfoRequest();
    event->SendGetGameInfoRequest([&] { ++opened; });
    event->SendGetGameInfoRequest([&] { ++opened; });
    backend->Answer("board-game2/game/get", Answer(Held));
    loop.RunFrames(2);
    EXPECT_EQ(opened, 2) << "a teaser's own /get and the tap on it both see the answer";
    EXPECT_EQ(Sent("board-game2/game/get"), 2u) << "the activation's and one more";
    // The failed answer must both forget this callback and free the way for another call. If the
    // callback were kept, the success below would count to 4 instead of 3.
    event->SendGetGameInfoRequest([&] { ++opened; });
    backend->Answer("board-game2/game/get", R"({"status":500})", 500);
    loop.RunFrames(2);
    EXPECT_EQ(opened, 2);
    event->SendGetGameInfoRequest([&] { ++opened; });
    backend->Answer("board-game2/game/get", Answer(Held));
    loop.RunFrames(2);
    EXPECT_EQ(opened, 3) << "a failed /get drops its waiters and the next is sent";
}

// Covers both ways to get nothing usable: a successful answer without "Data" and an HTTP error.
TEST_F(TreasureQuestEventTest, AnAnswerWithoutDataOrAFailedCallKeepsTheStateAndRunsNoCompletion) {
    ActivateHeld();
    for (const auto& [body, status] : {std::pair{std::string(R"({"status":200})"), 200},
                                       std::pair{std::string(R"({"status":500})"), 500}}) {
        bool completed = false;
        event->SendGetGameInfoRequest([&] { completed = true; });
        backend->Answer("board-game2/game/get", body, status);
        loop.RunFrames(2);
        EXPECT_FALSE(completed) << body;
        ASSERT_TRUE(event->Data());
        // Field 7 comes from Held, so the state was neither cleared nor replaced.
        EXPECT_EQ(event->Data()->FieldPosition, 7) << body;
        EXPECT_TRUE(markers.empty()) << body;
    }
}

// Each payload is merged into a fresh copy of Held, and everything the push may not touch is
// checked every time.
TEST_F(TreasureQuestEventTest, APushMergesStatusCountsAndHeldDiceOnly) {
    // An empty or missing status keeps "running". The counts are copied even when absent: a push
    // with only a status sets field 7 and 2 throws to 0. Dice merge one by one, so sending dice2
    // as 5 leaves dice1 at 3. The last payload fills the members a push can't change, and only its
    // counts have an effect.
    const struct {
        const char* payload;
        const char* status;
        int field;
        int throws;
        int dice1;
        int dice2;
    } cases[] = {
        {R"({"status":"","Progress":50,"FieldPosition":9,"AmountThrows":4})", "running", 9, 4, 3,
         0},
        {R"({"status":"collectable"})", "collectable", 0, 0, 3, 0},
        {R"({"RolledDices":{"dice2":{"number":5}},"AmountThrows":1})", "running", 0, 1, 3, 5},
        {R"({"Stage":3,"JokerThrowCosts":9,"Movement":[],"Theme":"x","DiceRewards":[],)"
         R"("FieldReward":null,"FinalRewards":[],"AmountThrows":2})",
         "running", 0, 2, 3, 0},
    };
    for (const auto& c : cases) {
        // Restores Held through a new activation and its "/get". This works only because the
        // previous pass ended by deactivating the event.
        ActivateHeld();
        Receive(Push(c.payload));
        loop.RunFrames(2);
        const auto& data = *event->Data();
        EXPECT_EQ(data.StatusString, c.status) << c.payload;
        EXPECT_EQ(data.FieldPosition, c.field) << c.payload;
        EXPECT_EQ(data.AmountThrows, c.throws) << c.payload;
        EXPECT_EQ(data.RolledDices->dice1->number, c.dice1) << c.payload;
        EXPECT_EQ(data.RolledDices->dice2->number, c.dice2) << c.payload;
        // The push that sets dice2 to 5 sends no reward; only the number is taken over.
        EXPECT_TRUE(data.RolledDices->dice2->reward) << c.payload << ": a die's reward stays";
        EXPECT_EQ(data.Stage(), 1) << c.payload;
        EXPECT_EQ(data.JokerThrowCosts, 5) << c.payload;
        EXPECT_EQ(data.Movement.size(), 1u) << c.payload;
        EXPECT_EQ(data.DiceRewards.size(), 2u) << c.payload;
        EXPECT_TRUE(data.FieldReward) << c.payload;
        EXPECT_EQ(data.FinalRewards.size(), 1u) << c.payload;
        // Exactly one update per push, however many members changed.
        EXPECT_EQ(markers, std::vector<ModifiedBy>{ModifiedBy::Socket}) << c.payload;
        // Deactivates the event, so the next pass activates it anew.
        Heartbeat(HeartbeatWith({}));
    }
}

// A push arriving before the first answer has nothing to merge into and becomes the state itself.
// That is the one time its stage counts.
TEST_F(TreasureQuestEventTest, DiceOfAPushAreDroppedWhenNoneAreHeldAndAFirstPushIsTakenWhole) {
    Activate();
    Receive(Push(R"({"status":"pending","RolledDices":{"dice1":{"number":2}},"Stage":2})"));
    loop.RunFrames(2);
    ASSERT_TRUE(event->Data());
    EXPECT_EQ(event->Data()->Status(), TreasureQuest::GameStatus::Pending);
    EXPECT_EQ(event->Data()->Stage(), 2) << "the first push is the state as it is";
    // Answers the activation's "/get", still open until now. An answer replaces the state instead
    // of merging, so the dice from the first push are gone.
    backend->Answer("board-game2/game/get", Answer(R"({"status":"running"})"));
    loop.RunFrames(2);
    Receive(Push(R"({"RolledDices":{"dice1":{"number":2}}})"));
    loop.RunFrames(2);
    // With no dice held, the push's dice are not created, even though the rest of a push would
    // merge.
    EXPECT_FALSE(event->Data()->RolledDices);
}

// Each answer replaces the state as a whole, so members left out of a case are at their defaults.
TEST_F(TreasureQuestEventTest, StatusTextsStagesAndTheNotificationThreshold) {
    // The stage is limited to 0 to 3: 5 reads as 3 and -4 as 0. Progress notifies at 100 but not
    // at 99.9, and a single throw is enough without any progress. A collectable status alone
    // doesn't notify.
    const struct {
        const char* data;
        TreasureQuest::GameStatus status;
        int stage;
        bool notified;
    } cases[] = {
        {R"({"status":"expired","Stage":5,"Progress":100})", TreasureQuest::GameStatus::Expired, 3,
         true},
        {R"({"status":"Running","Stage":2,"Progress":99.9})", TreasureQuest::GameStatus::Running, 2,
         false},
        {R"({"status":"","Stage":-4,"AmountThrows":1})", TreasureQuest::GameStatus::Running, 0,
         true},
        {R"({"status":"collectable"})", TreasureQuest::GameStatus::Collectable, 0, false},
    };
    Activate();
    for (const auto& c : cases) {
        // On the first pass the activation's "/get" is still open, so this call waits for the same
        // answer. Later passes send their own.
        event->SendGetGameInfoRequest();
        backend->Answer("board-game2/game/get", Answer(c.data));
        loop.RunFrames(2);
        EXPECT_EQ(event->Data()->Status(), c.status) << c.data;
        EXPECT_EQ(event->Data()->Stage(), c.stage) << c.data;
        // The limit is applied while reading, so the stored value is already 3 for a sent 5.
        EXPECT_EQ(event->Data()->StageValue, c.stage) << c.data << ": kept as read";
        EXPECT_EQ(event->HasNotification(), c.notified) << c.data;
    }
}

// Updates are published once per frame, so two changes in a frame share one marker, and the
// throw's must win over the push's.
TEST_F(TreasureQuestEventTest, AThrowAndAPushInOneFramePublishTheThrow) {
    ActivateHeld();
    // A throw's answer and a push applied within one frame, before its late step.
    event->UpdateEventData(event->Data().value(), ModifiedBy::DiceRoll);
    Receive(Push(R"({"status":"running","AmountThrows":9,"FieldPosition":7})"));
    loop.RunFrames(2);
    ASSERT_FALSE(markers.empty());
    EXPECT_EQ(markers.back(), ModifiedBy::DiceRoll);
    // Only the marker stays with the throw; the push's count of 9 is still merged.
    EXPECT_EQ(event->Data()->AmountThrows, 9);
    // The throw has been published by now, so its marker no longer holds back the one of this
    // push.
    Receive(Push(R"({"status":"running","AmountThrows":8,"FieldPosition":7})"));
    loop.RunFrames(2);
    EXPECT_EQ(markers.back(), ModifiedBy::Socket) << "a later frame's push is its own change";
}

// A push needs an object as payload and an active event; otherwise the state stays as it was.
TEST_F(TreasureQuestEventTest, BadPushesAndPushesWhileInactiveLeaveTheState) {
    ActivateHeld();
    // The payload is missing, then an array, then a string. Each leaves one log line and publishes
    // nothing.
    for (const char* message :
         {R"({"s":"","target":"user","type":"board-game2"})",
          R"({"s":"","target":"user","type":"board-game2","payload":[1,2]})",
          R"({"s":"","target":"user","type":"board-game2","payload":"text"})"}) {
        Receive(message);
    }
    loop.RunFrames(2);
    EXPECT_TRUE(markers.empty());
    EXPECT_EQ(Lines("Dice board push dropped"), 3u);
    // Deactivation keeps the data, which is why the old count of 2 can still be read below.
    Heartbeat(HeartbeatWith({}));
    Receive(Push(R"({"AmountThrows":6})"));
    loop.RunFrames(2);
    EXPECT_EQ(event->Data()->AmountThrows, 2) << "read and dropped while inactive";
    Activate();
    backend->Answer("board-game2/game/get", Answer(Held));
    loop.RunFrames(2);
    markers.clear();
    // The same push as before, now with the event active: it is taken, so only the inactivity had
    // kept it out.
    Receive(Push(R"({"AmountThrows":6})"));
    loop.RunFrames(2);
    EXPECT_EQ(event->Data()->AmountThrows, 6);
    EXPECT_EQ(markers.size(), 1u);
}

}  // namespace
}  // namespace treasurequesttest
