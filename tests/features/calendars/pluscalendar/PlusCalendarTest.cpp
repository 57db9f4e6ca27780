// The plus calendar's model, requests and event on a manual clock: a stage's collectable
// state and progress, the answer's mapping and absolute times, the pass scene by shop items,
// activation with and without a theme, the push table, the owed-reward check and its timers,
// the purchase reload, the reward keys, the theme slugs and the player line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlusCalendarFixture.h"
#include "core/base/SerializedReward.h"
#include "features/calendars/pluscalendar/PlusCalendarLine.h"
#include "features/calendars/pluscalendar/PlusCalendarRequests.h"
#include "foundation/extensions/DelayedActions.h"

namespace plustest {
namespace {

using Network::Stage;
using Network::StageStatus;

// The rows fix an order of precedence. InternalCollectable alone is enough, even at progress 0
// with both rewards taken. Without it the progress must be exactly 100, since 99 and 101 both
// fail. At 100 an untaken free reward is enough; once it is taken, only the Plus reward is left,
// and that counts only while plusEnabled is true and it has not been taken itself.
TEST(PlusCalendarStage, CollectableByTheBackendsFlagThenTheCollectedFlagsThenProgress) {
    struct Case {
        const char* name;
        bool internal, free, plus, plusEnabled;
        int progress;
        bool collectable;
    };
    for (const Case& c : {
             Case{"reached, nothing taken", false, false, false, false, 100, true},
             Case{"the backend says so below the goal", true, false, false, false, 10, true},
             Case{"not reached", false, false, false, true, 99, false},
             Case{"above the goal is no reach", false, false, false, false, 101, false},
             Case{"free taken, pass held, Plus open", false, true, false, true, 100, true},
             Case{"free taken, no pass", false, true, false, false, 100, false},
             Case{"both taken", false, true, true, true, 100, false},
             Case{"the flag wins over both taken", true, true, true, false, 0, true},
         }) {
        Stage stage;
        stage.InternalCollectable = c.internal;
        stage.CollectedRewardsFree = c.free;
        stage.CollectedRewardsPlus = c.plus;
        stage.ProgressInt = c.progress;
        EXPECT_EQ(stage.Collectable(c.plusEnabled), c.collectable) << c.name;
    }
}

TEST(PlusCalendarStage, ProgressIsClampedToAFraction) {
    for (const auto& [percent, fraction] : std::vector<std::pair<int, float>>{
             {-5, 0.0f}, {0, 0.0f}, {40, 0.4f}, {100, 1.0f}, {250, 1.0f}}) {
        Stage stage;
        stage.ProgressInt = percent;
        EXPECT_FLOAT_EQ(stage.Progress(), fraction) << percent;
    }
}

// The change comes between one item and two. An empty shop still gets the single scene, so a
// caller needs no check of its own for zero items.
TEST(PlusCalendarModel, ThePassSceneFollowsTheShopItemCount) {
    for (const auto& [items, scene] :
         std::vector<std::pair<int, std::string>>{{0, "scenes/SinglePlusScene"},
                                                  {1, "scenes/SinglePlusScene"},
                                                  {2, "scenes/PlusScene"},
                                                  {3, "scenes/PlusScene"}}) {
        Network::Data data;
        // The items stay default-constructed, because only their number decides the scene.
        data.PlusShopItems.resize(static_cast<std::size_t>(items));
        EXPECT_EQ(Event::PlusSceneName(data), scene) << items;
    }
}

TEST_F(PlusCalendarTest, TheAnswerMapsTextStatesWireKeysAndAbsoluteTimesFromTheServerClock) {
    data->SetServerTimeDifference(120);  // the device clock is two minutes off the server's
    // Taken before the answer is finalized, so that the expected end times rest on the same server
    // second. The ASSERT_NE after it makes sure that the offset is in force; with both clocks
    // equal, the test would also pass for code that adds the differences to the device time.
    const std::int64_t server = Network::ServerNow();
    ASSERT_NE(server, Now);
    Season season;
    season.boosterDiff = 600;
    season.stages[0].collectable = true;
    const auto object = json::Value::Parse(season.Answer());
    // The finalizing step takes the mapped response together with the raw JSON it was read from,
    // so both have to come from the same parsed object.
    auto response = Network::FinalizeCalendar(
        std::make_shared<Network::GetResponse>(json::Read<Network::GetResponse>(object, "test")),
        object);
    ASSERT_TRUE(response->Data);
    const auto& stages = response->Data->Stages;
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(stages[0].Status, StageStatus::Finished);
    EXPECT_EQ(stages[1].Status, StageStatus::Missed);
    EXPECT_EQ(stages[3].Status, StageStatus::Locked);
    EXPECT_TRUE(stages[0].InternalCollectable);
    EXPECT_EQ(stages[2].ProgressInt, 40);
    EXPECT_EQ(stages[2].RewardsPlus.size(), 3u);
    // The answer carries seconds left, not points in time. The third stage's 3600 and the
    // booster's 600 become absolute by adding them to the server time.
    EXPECT_EQ(Network::Seconds(stages[2].ExpireAbsolute), server + 3600);
    EXPECT_EQ(Network::Seconds(response->Data->BoosterExpireAbsolute), server + 600);
    // The end is exclusive: with 600 seconds to go the booster still runs at second 599 and no
    // longer at second 600.
    EXPECT_TRUE(response->Data->BoosterRunning(server + 599));
    EXPECT_FALSE(response->Data->BoosterRunning(server + 600));
}

// The refused answers lack the data, lack the stages, or carry the stages as an object instead of
// a list. Finalizing throws for these, and the second half shows what this means for an event that
// already holds a calendar.
TEST_F(PlusCalendarTest, AnAnswerWithoutItsStagesIsRefusedAndTheHeldCalendarStays) {
    for (const char* answer : {R"({"status": 200})", R"({"status": 200, "data": {}})",
                               R"({"status": 200, "data": {"stages": {}}})"}) {
        const auto object = json::Value::Parse(answer);
        auto mapped =
            std::make_shared<Network::GetResponse>(json::Read<Network::GetResponse>(object, "t"));
        EXPECT_THROW(Network::FinalizeCalendar(mapped, object), std::exception) << answer;
    }
    Loaded();
    ASSERT_TRUE(event->Data());
    // A second read is started by hand. The two frames after it let the request go out, so that
    // there is something for the backend to answer.
    event->RequestData().Forget();
    loop.RunFrames(2);
    // This answer has a valid plusEnabled but no stages. That PlusEnabled is still false
    // afterwards shows that a refused answer is dropped as a whole, not taken over in part.
    backend->Answer(std::string(Get), R"({"status": 200, "data": {"plusEnabled": true}})");
    loop.RunFrames(3);
    ASSERT_TRUE(event->Data());
    EXPECT_EQ(event->Data()->Stages.size(), 5u);
    EXPECT_FALSE(event->Data()->PlusEnabled);
}

// A missing variant, an empty one and one of the wrong type count alike as no theme. The count of
// reads must stay at 0 through the whole loop, so no activation may send one.
TEST_F(PlusCalendarTest, WithoutAThemeNothingIsReadYetTheEventIsActive) {
    for (const char* output : {R"({})", R"({"variant": ""})", R"({"variant": 3})"}) {
        Activate(output);
        EXPECT_TRUE(event->IsActive()) << output;
        EXPECT_FALSE(event->Variant()) << output;
        EXPECT_EQ(backend->Sent(std::string(Get)), 0u) << output;
    }
}

TEST_F(PlusCalendarTest, AThemeReadsTheCalendarAndBuildsAddressesAndSlugs) {
    Activate(R"({"variant": "spring"})");
    EXPECT_EQ(backend->Sent(std::string(Get)), 1u);
    // The two names are joined differently: the asset address puts the variant straight after
    // "pluscalendar", while the text slug sets an underscore before it and a dot before the key.
    // Changing one scheme to match the other would break the lookups.
    EXPECT_EQ(event->GetAssetAddressVariant("scenes/HelpScene"),
              "pluscalendarspring/scenes/HelpScene");
    EXPECT_EQ(event->GetLocalizedTextSlugVariant("title", false), "pluscalendar_spring.title");
    EXPECT_EQ(event->GetLocalizedTextSlugVariant("title", true), "pluscalendar_default.title")
        << "a theme without the text falls back";
}

// A missing field is treated by its role: without "progress" the value becomes 0, but without
// "number" there is no stage to change and the push has no effect. An unknown number such as 9
// changes no progress, yet still raises an update.
TEST_F(PlusCalendarTest, PushesChangeTheHeldStagesInPlace) {
    struct Case {
        const char* name;
        const char* payload;
        int stage;
        int progress;
        bool dirty;
    };
    for (const Case& c : {
             Case{"progress", R"({"event": "stage-progress", "number": 3, "progress": 80})", 3, 80,
                  true},
             Case{"progress without a value sets 0", R"({"event": "stage-progress", "number": 3})",
                  3, 0, true},
             Case{"progress without a number changes nothing",
                  R"({"event": "stage-progress", "progress": 80})", 3, 40, false},
             Case{"achieved", R"({"event": "stage-achieved", "number": 4})", 4, 100, true},
             Case{"achieved of an unknown stage is only dirty",
                  R"({"event": "stage-achieved", "number": 9})", 3, 40, true},
             Case{"a booster start is ignored", R"({"event": "booster-started"})", 3, 40, false},
         }) {
        // Loading anew puts stage 3 back to 40 percent, so that no row sees the progress set by
        // the row before it.
        Loaded();
        // Read after the load, so that only the push can raise the counter. The check below asks
        // whether it rose at all, not by how much.
        const int before = updates;
        Push(c.payload);
        EXPECT_EQ(event->GetStage(c.stage)->ProgressInt, c.progress) << c.name;
        EXPECT_EQ(updates > before, c.dirty) << c.name;
    }
}

TEST_F(PlusCalendarTest, APushBeforeTheFirstReadOrWithoutPayloadIsLoggedAndDropped) {
    Activate();
    // The calendar has been requested but not answered, so there are no held stages for the push
    // to change.
    Push(R"({"event": "stage-achieved", "number": 3})");
    EXPECT_EQ(Lines("Pluscalendar Socket update was received without event data"), 1u);
    Answer({});
    event->ParseMessage(json::Value::Parse(R"({"s": "", "target": "user", "type": "x"})"));
    EXPECT_EQ(Lines("Pluscalendar Socket update without payload"), 1u);
    Push(R"({"event": "plus-enabled"})");
    // The first read is the activation's and the second comes from the pass push. Neither dropped
    // message started one, or the count would be higher.
    EXPECT_EQ(backend->Sent(std::string(Get)), 2u) << "the pass push reads again";
}

// A stage is owed when its free reward is taken, its Plus reward is not, and the pass is held.
// Later stages do not count, and with several owed the earliest is returned. In the last row the
// only stage is finished, so there is no current stage and nothing is owed, although that stage
// would otherwise qualify.
TEST_F(PlusCalendarTest, TheOwedStageIsTheFirstUpToTodayWithFreeTakenAndPlusOpen) {
    struct Case {
        const char* name;
        bool plusEnabled;
        std::vector<StageSpec> stages;
        int owed;
    };
    const std::vector<Case> cases{
        {"two owed, the first first",
         true,
         {{.number = 1, .status = "finished", .free = true},
          {.number = 2, .status = "finished", .free = true},
          {.number = 3}},
         1},
        {"Plus taken too",
         true,
         {{.number = 1, .status = "finished", .free = true, .plus = true},
          {.number = 2, .status = "finished", .free = true},
          {.number = 3}},
         2},
        {"no pass", false, {{.number = 1, .status = "finished", .free = true}, {.number = 2}}, 0},
        {"after today", true, {{.number = 1}, {.number = 2, .status = "locked", .free = true}}, 0},
        {"the season is over", true, {{.number = 1, .status = "finished", .free = true}}, 0},
    };
    for (const auto& c : cases) {
        Season season;
        season.plusEnabled = c.plusEnabled;
        season.stages = c.stages;
        Loaded(season);
        const auto* owed = event->GetMissedStage();
        // Zero stands for a null result here, which works because the stage numbers in the table
        // start at 1.
        EXPECT_EQ(owed ? owed->Number : 0, c.owed) << c.name;
        // The scratch card's pause has to agree with the owed stage in both directions, so the
        // rows without one check that it is not paused.
        EXPECT_EQ(event->PausedScratchCard(), c.owed != 0) << c.name;
    }
}

TEST_F(PlusCalendarTest, ADelayedCheckReplacesThePendingOneAndADeactivationCancelsIt) {
    Season season;
    season.plusEnabled = true;
    season.stages[0].free = true;
    Loaded(season);
    ASSERT_TRUE(event->PausedScratchCard());
    event->CheckMissedPlusRewards(1);
    event->CheckMissedPlusRewards(2);
    // At 1.5 seconds the first check would have run. The action is still pending under the shared
    // id, so it is the 2-second one; another second takes the clock to 2.5 and past it.
    loop.RunFor(1.5);
    EXPECT_TRUE(foundation::ExtensionMethods::HasDelayedActionWithId(*event, "check_missed_reward"))
        << "the second delay replaced the first";
    loop.RunFor(1.0);
    EXPECT_FALSE(
        foundation::ExtensionMethods::HasDelayedActionWithId(*event, "check_missed_reward"));

    event->CheckMissedPlusRewards(1);
    core::network::HeartbeatResponse none;  // the heartbeat no longer lists the event
    // Only two frames run after this, too few for the 1-second check to come due by itself. Its
    // absence therefore shows that the deactivation cancelled it. The calendar's data, in
    // contrast, stays held.
    event->Refresh(&none);
    loop.RunFrames(2);
    EXPECT_FALSE(event->IsActive());
    EXPECT_FALSE(
        foundation::ExtensionMethods::HasDelayedActionWithId(*event, "check_missed_reward"));
    EXPECT_FALSE(event->PausedScratchCard()) << "the event unpauses what it paused";
    EXPECT_TRUE(event->Data());
}

TEST_F(PlusCalendarTest, TheHeartbeatsPlusLayerOpensThePassSceneASecondAfterAReadWithoutThePass) {
    struct Case {
        const char* name;
        const char* layer;
        bool held;
        bool opened;
    };
    // The flag holds for the run: the cases that open nothing come first.
    for (const Case& c : {
             Case{"another event's", R"({"showOnStart": true, "eventType": "slot-race"})", false,
                  false},
             Case{"not at start", R"({"showOnStart": false, "eventType": "plus-calendar"})", false,
                  false},
             Case{"asked, pass held", R"({"showOnStart": true, "eventType": "plus-calendar"})",
                  true, false},
             Case{"asked, no pass", R"({"showOnStart": true, "eventType": "plus-calendar"})", false,
                  true},
         }) {
        // The heartbeat has to be in place before the load, because the plus layer is considered
        // when the read is answered.
        data->SetCurrentHeartbeat(datatest::DataApp::Heartbeat(
            std::string(
                R"({"status": 200, "events": [], "user": {"id": "u-7"}, "eventPlusLayer": )") +
            c.layer + "}"));
        Season season;
        season.plusEnabled = c.held;
        Loaded(season);
        EXPECT_FALSE(event->PlusLayerAutoStarted()) << c.name << ": not before a second";
        loop.RunFor(1.1);
        EXPECT_EQ(event->PlusLayerAutoStarted(), c.opened) << c.name;
    }
}

// The two runs of the loop differ only in the pass. The clock stops at 4.9 and at 5.1 seconds, on
// either side of the delay, so a read that comes too early fails the test as well as one that
// never comes.
TEST_F(PlusCalendarTest, AStorePurchaseReadsAgainFiveSecondsLaterOnlyWithoutThePass) {
    for (const bool held : {false, true}) {
        Season season;
        season.plusEnabled = held;
        Loaded(season);
        const auto reads = backend->Sent(std::string(Get));
        paymentSuccess.Raise();
        loop.RunFor(4.9);
        EXPECT_EQ(backend->Sent(std::string(Get)), reads) << held;
        loop.RunFor(0.2);
        EXPECT_EQ(backend->Sent(std::string(Get)), held ? reads : reads + 1) << held;
        if (!held) {
            // Settles the read that the purchase started, so that the next round, with the pass
            // held, does not begin with a request still open.
            Answer(season);
        }
    }
}

// UnlockStage gets only a number, yet its body carries a price of 10, which the event has to take
// from the stage it holds. The calls therefore depend on a loaded calendar.
TEST_F(PlusCalendarTest, CollectsAndPurchasesSendTheirBodiesAndReadAgainOnSuccess) {
    Loaded();
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* path;
        const char* body;
    };
    const std::vector<Case> cases{
        {"Plus", [&] { event->CollectPlus(3); }, "plus-calendar/calendar/plus-reward/collect",
         R"({"number":3})"},
        {"all", [&] { event->CollectAll(); }, "plus-calendar/calendar/rewards/collect", "{}"},
        {"a stage", [&] { event->UnlockStage(2); }, "plus-calendar/calendar/reward/buy",
         R"({"number":2,"price":10})"},
    };
    for (const auto& c : cases) {
        const auto reads = backend->Sent(std::string(Get));
        c.send();
        loop.RunFrames(2);
        ASSERT_EQ(backend->sent.back().url.substr(ApiUrl.size()), c.path) << c.name;
        auto body = json::Value::Parse(backend->sent.back().body);
        // These two fields are in the body besides the call's own. Without them the rest can be
        // compared as exact text, which also catches a field too many.
        body.Remove("deviceId");
        body.Remove("sessionId");
        EXPECT_EQ(body.Dump(), c.body) << c.name;
        backend->Answer(c.path, R"({"status": 200})");
        loop.RunFrames(3);
        EXPECT_EQ(backend->Sent(std::string(Get)), reads + 1) << c.name;
        // Answers the follow-up read with the default season, so that the next call finds its
        // stage held and no read open.
        Answer({});
    }
    // The season has no stage 42, so there is no price to send. The buy path keeps the count of 1
    // from the table above.
    event->UnlockStage(42);
    loop.RunFrames(2);
    EXPECT_EQ(backend->Sent("plus-calendar/calendar/reward/buy"), 1u) << "no stage, no call";
}

TEST_F(PlusCalendarTest, AFailedCollectReportsTheFailureAndReadsNothing) {
    Loaded();
    int done = 0;
    int failed = 0;
    event->CollectPlus(
        1, [&] { ++done; }, [&] { ++failed; });
    loop.RunFrames(2);
    // Counted after the collect went out and before its answer, so that any read beyond this
    // number would come from the failure.
    const auto reads = backend->Sent(std::string(Get));
    backend->Answer("plus-calendar/calendar/plus-reward/collect",
                    R"({"status": 400, "errors": [{"code": 400, "message": "no"}]})", 400);
    loop.RunFrames(3);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(backend->Sent(std::string(Get)), reads);
}

// Here even a refusal is followed by a read, unlike a failed collect: the load makes the first one
// and the refused purchase the second.
TEST_F(PlusCalendarTest, TheUnlockAllReadsAgainWhateverItsOutcome) {
    Loaded();
    event->SendUnlockAllRequest(30);
    loop.RunFrames(2);
    backend->Answer("plus-calendar/calendar/unlock-all/buy",
                    R"({"status": 400, "errors": [{"code": 400, "message": "no"}]})", 400);
    loop.RunFrames(4);
    EXPECT_EQ(backend->Sent(std::string(Get)), 2u);
}

TEST_F(PlusCalendarTest, TheBoosterAnswerSetsTheBoostersEndFromTheServerClock) {
    Loaded();
    ASSERT_FALSE(event->Data()->BoosterRunning(Network::ServerNow()));
    // The request is made directly and not through the event, and the test's own pointer is gone
    // after this statement. The answer must still reach the calendar that the event holds.
    std::make_shared<Network::BoosterBuyRequest>()->Request();
    loop.RunFrames(2);
    backend->Answer("plus-calendar/calendar/booster/buy",
                    R"({"status": 200, "data": {"boosterExpireDiff": 900}})");
    loop.RunFrames(3);
    EXPECT_EQ(Network::Seconds(event->Data()->BoosterExpireAbsolute), Network::ServerNow() + 900);
    EXPECT_TRUE(event->Data()->BoosterRunning(Network::ServerNow()));
}

// HandleReward rewrites the key in place through its reference. Both booster spellings end in one
// key, and a key that is not the calendar's own must come out unchanged.
TEST_F(PlusCalendarTest, ItsBoosterRewardsTakeTheCalendarsBoosterKey) {
    for (const auto& [key, expected] : std::vector<std::pair<std::string, std::string>>{
             {"pluscalendarbooster", "plus-calendar-booster"},
             {"pluscalendarspinbooster", "plus-calendar-booster"},
             {"chips", "chips"}}) {
        std::string rewritten = key;
        core::data::SerializedReward reward;
        event->HandleReward(rewritten, reward);
        EXPECT_EQ(rewritten, expected) << key;
    }
}

TEST_F(PlusCalendarTest, ThePlayerLineSumsUpTheSeasonAgainstTheServerClock) {
    Loaded();
    // The remaining time is split into days and hours with minutes: 2 d 04:00 is 52 hours, or
    // 187200 seconds after Now.
    EXPECT_EQ(features::calendars::PlusCalendar::PlusCalendarLine::Text(*event, Now),
              "Plus calendar: stage 3 of 5 running 40% | 1 collectable | pass no | ends in 2 d "
              "04:00");
    Season over;
    over.plusEnabled = true;
    // The free reward is taken and the pass is held, so the open Plus reward makes this stage the
    // one collectable in the line, even after the season's end.
    over.stages = {{.number = 1, .status = "finished", .free = true}};
    Loaded(over);
    EXPECT_EQ(features::calendars::PlusCalendar::PlusCalendarLine::Text(*event, over.lastGoal + 1),
              "Plus calendar: no stage running | 1 collectable | pass yes | season over");
}

}  // namespace
}  // namespace plustest
