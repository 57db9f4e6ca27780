// The penthouse spin challenge: the push dispatch, the init answer's status, the collect and
// play-on answers with "data":[], updates that keep the other fields, the deactivation, and the
// game teaser on the manual clock: resuming a floor, the descents (three floors, two billion
// floors), play on, collect on floor 0, an update it does not know; the info layer's
// demonstration and the player line.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/l10n/LocalizationManager.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/penthouseparty/Elevator.h"
#include "features/minigames/penthouseparty/Elevators.h"
#include "features/minigames/penthouseparty/GameTeaser.h"
#include "features/minigames/penthouseparty/InfoLayer.h"
#include "features/minigames/penthouseparty/LevelCompleted.h"
#include "features/minigames/penthouseparty/PenthousePartyContent.h"
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"
#include "features/minigames/penthouseparty/PenthousePartyLine.h"
#include "features/minigames/penthouseparty/Progress.h"
#include "features/minigames/penthouseparty/ProgressParser.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "ui/Jukebox.h"

namespace penthousetest {
namespace {

namespace PenthouseParty = features::minigames::PenthouseParty;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using PenthouseParty::Event;
using PenthouseParty::ModifiedBy;
using platform::engine::Object;

// These keys select the call that backend->Answer replies to and that Sent counts.
constexpr const char* kInit = "penthouse-party/userData";
constexpr const char* kCollect = "penthouse-party/collect";
constexpr const char* kProceed = "penthouse-party/playOn";

// A floor as the calls answer it, with extra members (",\"status\":\"progress\"").
std::string Floor(int level, int spins = 3, const std::string& more = "") {
    // The numbers agree with each other: 1200 won of 5000 is progress 24, and 3 of 10 spins used
    // leaves 7. The view tests rely on these defaults. The extra members must start with a comma
    // because they are pasted before the closing brace.
    return R"({"level":)" + std::to_string(level) + R"(,"spinBase":10,"spinCurrent":)" +
           std::to_string(spins) +
           R"(,"winTarget":5000,"rewardChips":250,"nextRewardChips":500,"winCurrent":1200,)"
           R"("progress":24)" +
           more + "}";
}

std::string Answer(const std::string& data) {
    // The data is pasted in as raw JSON, so callers can also pass a list or a quoted string. The
    // 200 here is part of the body and separate from the HTTP status given to Init.
    return R"({"status":200,"data":)" + data + "}";
}

std::string Message(const std::string& payload) {
    // The payload is raw JSON as well, which lets a test send an object, a quoted string holding
    // JSON, null or a list.
    return R"({"s":"suite","target":"user","type":"penthouse-party","payload":)" + payload + "}";
}

std::string Failed(int failedLevel, int level = 0) {
    // The lost floor and the new floor are separate members: Failed(3) reports a loss on floor 3
    // and puts the player on floor 0, with no spins used and a new target of 1000.
    return R"({"status":"level-failed","level":)" + std::to_string(level) + R"(,"failedLevel":)" +
           std::to_string(failedLevel) +
           R"(,"spinBase":10,"spinCurrent":0,"winTarget":1000,"rewardChips":250000,)"
           R"("nextRewardChips":500000,"winCurrent":0,"progress":0})";
}

// Runs one activated event against a scripted backend. Init and Push feed it answers and pushes,
// the frame loop lets them take effect, and the tests then read the event's record and the update
// counter.
class PenthouseTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { PenthouseParty::RegisterPenthousePartyContent({"default"}); }
    std::vector<std::string> Channels() const override {
        return {"penthouse-party", "overlay", "mapi"};
    }
    void SetUp() override {
        EventWorldTest::SetUp();
        Object& texts = Object::Create("Localization", root);
        // The object stays inactive while the component is added, so the fallback texts are in
        // place before activation wakes it.
        texts.SetActive(false);
        // The expected strings of the view tests come from these patterns; for example, an amount
        // of 7 gives "7 spins to go".
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback =
            "[penthouseparty]\nchips = Chips\nspins_to_go = {amount} spins to go\n"
            "target_amount = Target: {amount}\nachieve_target = Win in {amount} spins\n";
        texts.SetActive(true);
        event = &StartFeature<Event>("penthouse-party");
        // The heartbeat that lists the event activates it. A later heartbeat without the entry
        // takes the update parser away again, and Push needs that parser.
        Heartbeat(HeartbeatWith({EventEntry("penthouse-party", "")}));
        updated = event->Updated.SubscribeScoped([this](Event&) { ++updates; });
    }
    void TearDown() override {
        // Assigning an empty subscription drops the callback, which captures this fixture, before
        // the base class tears its world down.
        updated = {};
        EventWorldTest::TearDown();
    }

    void Init(const std::string& answer, int status = 200) {
        // The request has to go out first, because the backend answers a call that is already
        // waiting. The frame afterwards lets the answer's effects run before the caller checks
        // them.
        event->SendInitRequest();
        backend->Answer(kInit, answer, status);
        loop.RunFrame();
    }
    void Push(const std::string& payload) {
        // A failed ASSERT leaves just this helper and not the calling test, but it does prevent
        // the null dereference on the next line.
        ASSERT_NE(event->UpdateParser(), nullptr);
        event->UpdateParser()->ParseMessage(foundation::json::Value::Parse(Message(payload)));
        loop.RunFrames(2);
    }

    Event* event = nullptr;
    // The counter runs on through the whole test, and a successful Init raises it too. Tests
    // therefore compare it with a value taken just before the step of interest.
    int updates = 0;
    platform::engine::Subscription updated;
};

// The payloads carry extra members on purpose. A progress push with level 9 and spinBase 99 must
// leave level 2 and 10 attempts alone, and its nextRewardChips of 7 is ignored, whereas a
// completed floor does take over the next reward. The status is compared with its case, so
// "Progress" is not applied, and a payload that is a string is parsed as JSON once more.
TEST_F(PenthouseTest, PushesAreDispatchedByTheirStatusAndEachCopiesOnlyItsFields) {
    const struct {
        std::string payload;
        std::optional<ModifiedBy> applied;
        int level;
        int attempts;
        std::int64_t won;
        std::int64_t nextReward;
        int failedAt;
    } cases[] = {
        {R"({"status":"progress","spinCurrent":4,"winCurrent":1500,"progress":30,"level":9,)"
         R"("spinBase":99,"nextRewardChips":7})",
         ModifiedBy::Progress, 2, 4, 1500, 500, 0},
        {R"({"status":"next-level-play-request","spinCurrent":5,"nextRewardChips":900,)"
         R"("winCurrent":5000,"progress":100,"level":9})",
         ModifiedBy::LevelSuccess, 2, 5, 5000, 900, 0},
        {Failed(2), ModifiedBy::LevelFailed, 0, 0, 0, 500000, 2},
        {R"("{\"status\":\"progress\",\"spinCurrent\":6,\"winCurrent\":7}")", ModifiedBy::Progress,
         2, 6, 7, 500, 2},
        {R"({"status":"Progress","spinCurrent":4})", std::nullopt, 2, 3, 1200, 500, 2},
        {R"({"status":"other","spinCurrent":4})", std::nullopt, 2, 3, 1200, 500, 2},
        {R"({"spinCurrent":4})", std::nullopt, 2, 3, 1200, 500, 2},
        {R"({"status":null,"spinCurrent":4})", std::nullopt, 2, 3, 1200, 500, 2},
        {R"({"status":1,"spinCurrent":4})", std::nullopt, 2, 3, 1200, 500, 2},
        {"null", std::nullopt, 2, 3, 1200, 500, 2},
        {R"([{"status":"progress"}])", std::nullopt, 2, 3, 1200, 500, 2},
    };
    for (const auto& c : cases) {
        // Each round starts again from floor 2 with 3 spins, 1200 won and a next reward of 500,
        // which are the values a rejected push must leave. FailedAtLevel is not reset by an init,
        // so the rows after the failure expect 2 and the order of the rows matters.
        Init(Answer(Floor(2)));
        const int before = updates;
        Push(c.payload);
        const auto& data = event->Data();
        // A push that is not applied leaves the Init mark of the call just above.
        EXPECT_EQ(data.ModifiedBy, c.applied.value_or(ModifiedBy::Init)) << c.payload;
        EXPECT_EQ(updates - before, c.applied ? 1 : 0) << c.payload;
        EXPECT_EQ(data.Level, c.level) << c.payload;
        EXPECT_EQ(data.Attempts, c.attempts) << c.payload;
        EXPECT_EQ(data.AbsoluteChipsWonOverAllAttempts, c.won) << c.payload;
        EXPECT_EQ(data.NextTargetReward, c.nextReward) << c.payload;
        EXPECT_EQ(data.FailedAtLevel, c.failedAt) << c.payload << " (kept by the later inits)";
        EXPECT_EQ(data.MaxAttempts, 10) << c.payload;
    }
    const int before = updates;
    event->UpdateParser()->ParseMessage(foundation::json::Value::Parse(R"({"s":"suite"})"));
    loop.RunFrames(2);
    EXPECT_EQ(updates, before) << "a message without payload";
}

// A missing or null status counts as a floor in progress, while an unknown word or a number gives
// Init. Unlike the push dispatch, this reading accepts the upper-case "PROCEED". Data that is
// absent, a list or a string, and an HTTP 500 even with a well-formed floor, leave the record
// untouched and raise no update.
TEST_F(PenthouseTest, TheInitAnswersStatusSetsTheFloorStateAndABadDataIsAFailedCall) {
    const struct {
        std::string answer;
        int httpStatus;
        std::optional<ModifiedBy> status;
    } cases[] = {
        {Answer(Floor(1)), 200, ModifiedBy::Progress},
        {Answer(Floor(1, 3, R"(,"status":null)")), 200, ModifiedBy::Progress},
        {Answer(Floor(1, 3, R"(,"status":"next-level-play-request")")), 200,
         ModifiedBy::LevelSuccess},
        {Answer(Floor(1, 3, R"(,"status":"level-failed")")), 200, ModifiedBy::LevelFailed},
        {Answer(Floor(1, 3, R"(,"status":"PROCEED")")), 200, ModifiedBy::Proceed},
        {Answer(Floor(1, 3, R"(,"status":"collect")")), 200, ModifiedBy::Collect},
        {Answer(Floor(1, 3, R"(,"status":"xyz")")), 200, ModifiedBy::Init},
        {Answer(Floor(1, 3, R"(,"status":4)")), 200, ModifiedBy::Init},
        {R"({"status":200})", 200, std::nullopt},
        {Answer("[]"), 200, std::nullopt},
        {Answer(R"("floor")"), 200, std::nullopt},
        {Answer(Floor(1, 3, R"(,"status":"level-failed")")), 500, std::nullopt},
    };
    for (const auto& c : cases) {
        // The starting record differs from the rows by its floor, 7 against 1. That tells an
        // applied answer from an ignored one even in the row whose status is LevelSuccess, the
        // same as the starting one.
        Init(Answer(Floor(7, 3, R"(,"status":"next-level-play-request")")));
        ASSERT_EQ(event->Data().Status, ModifiedBy::LevelSuccess);
        const int before = updates;
        Init(c.answer, c.httpStatus);
        EXPECT_EQ(updates - before, c.status ? 1 : 0) << c.answer;
        EXPECT_EQ(event->Data().Status, c.status.value_or(ModifiedBy::LevelSuccess)) << c.answer;
        EXPECT_EQ(event->Data().Level, c.status ? 1 : 7) << c.answer;
    }
}

TEST_F(PenthouseTest, CollectAndPlayOnReadAnEmptyListAsZerosAndCollectKeepsTheNextReward) {
    Init(Answer(Floor(3)));
    event->SendCollectRequest();
    backend->Answer(kCollect, R"({"status":200,"data":[]})");
    loop.RunFrame();
    // This is a reference into the event's record, so the later checks see each new answer without
    // fetching it again.
    const auto& data = event->Data();
    EXPECT_EQ(data.ModifiedBy, ModifiedBy::Collect);
    // The floor is remembered from the record before the empty list overwrites Level with 0: floor
    // 3 gives CollectedAtLevel 3.
    EXPECT_EQ(data.CollectedAtLevel, 3);
    EXPECT_EQ(data.Level, 0);
    EXPECT_EQ(data.MaxAttempts, 0);
    EXPECT_EQ(data.Target, 0);
    EXPECT_EQ(data.NextTargetReward, 500) << "collect leaves the next reward";
    EXPECT_EQ(Lines("collected at level: 3"), 1u);

    Init(Answer(Floor(4)));
    event->SendProceedRequest();
    backend->Answer(kProceed, Answer(Floor(5, 0)));
    loop.RunFrame();
    EXPECT_EQ(data.ModifiedBy, ModifiedBy::Proceed);
    EXPECT_EQ(data.Level, 5);
    EXPECT_EQ(data.Attempts, 0);
    // The same empty list now answers play on. All numbers read as zero here too, but this path
    // also writes NextTargetReward, so the 500 from the previous answer is gone.
    event->SendProceedRequest();
    backend->Answer(kProceed, R"({"status":200,"data":[]})");
    loop.RunFrame();
    EXPECT_EQ(data.Level, 0);
    EXPECT_EQ(data.NextTargetReward, 0) << "play on copies the next reward";

    Init(Answer(Floor(6)));
    const int before = updates;
    event->SendCollectRequest();
    // A failed collect must change nothing: the floor stays 6, the mark stays Init and no update
    // is raised, so a view listening to the event does not start a collect sequence.
    backend->Answer(kCollect, R"({"status":500,"errors":[{"code":1,"message":"no"}]})", 500);
    loop.RunFrame();
    EXPECT_EQ(updates, before);
    EXPECT_EQ(data.Level, 6);
    EXPECT_EQ(data.ModifiedBy, ModifiedBy::Init);
}

TEST_F(PenthouseTest, APushBeforeAnyInitTouchesOnlyItsFieldsAndADeactivatedEventStillTakesAnswers) {
    // No init has run, so the fields outside the push still hold their zeros. The chips and the
    // percentage are copied separately: 800 and 16.
    Push(R"({"status":"progress","spinCurrent":2,"winCurrent":800,"progress":16})");
    const auto& data = event->Data();
    EXPECT_EQ(data.Attempts, 2);
    EXPECT_EQ(data.AbsoluteChipsWonOverAllAttempts, 800);
    EXPECT_EQ(data.RelativeChipsWonOverAllAttempts, 16);
    EXPECT_EQ(data.MaxAttempts, 0);
    EXPECT_EQ(data.Target, 0);

    // The order matters: the init call is still waiting when the heartbeat without the event
    // deactivates it. The late answer is nevertheless written to the record, although the update
    // parser is already gone.
    event->SendInitRequest();
    Heartbeat(HeartbeatWith({}));
    EXPECT_EQ(event->UpdateParser(), nullptr);
    EXPECT_FALSE(event->IsActive());
    backend->Answer(kInit, Answer(Floor(8)));
    EXPECT_EQ(data.Level, 8) << "the record outlives the activation";
}

TEST_F(PenthouseTest, ASecondPlayOnWhileTheFirstIsInFlightSendsNothing) {
    Init(Answer(Floor(4, 3, R"(,"status":"next-level-play-request")")));
    event->SendProceedRequest();
    loop.RunFrames(2);
    // Frames have passed but no answer has come, so the first call is still open and the second
    // must be dropped. Otherwise one floor could be played on twice.
    event->SendProceedRequest();
    loop.RunFrames(2);
    EXPECT_EQ(Sent(kProceed), 1u);
    backend->Answer(kProceed, Answer(Floor(5, 0)));
    EXPECT_EQ(event->Data().Level, 5);
}

TEST_F(PenthouseTest, APanelHidesItselfWhenItWakesUnlessItWasShownBefore) {
    Object& asleep = Object::Create("Asleep", root);
    asleep.SetActive(false);
    Object& early = Object::Create("ShownEarly", &asleep);
    // Show runs while the parent is inactive, before the panel has woken. Waking must respect that
    // earlier call, or a panel shown by a scene that started first would vanish again. The other
    // panel wakes without such a call and hides itself.
    early.AddComponent<PenthouseParty::Progress>().Show(true);
    Object& plain = Object::Create("Plain", root);
    plain.AddComponent<PenthouseParty::Progress>();
    asleep.SetActive(true);
    loop.RunFrame();
    EXPECT_TRUE(early.ActiveInHierarchy()) << "a scene started before the panel woke";
    EXPECT_FALSE(plain.ActiveInHierarchy());
}

TEST(PenthouseLine, TheStateLineShowsFloorSpinsLeftAndChipsOnceAFloorIsKnown) {
    PenthouseParty::EventData data;
    // A default record has no floor to describe, so the text is empty.
    EXPECT_EQ(PenthouseParty::PenthousePartyLine::StateText(data), "");
    data.Level = 1;
    data.MaxAttempts = 10;
    data.Attempts = 3;
    data.AbsoluteChipsWonOverAllAttempts = 1200000;
    data.Target = 5000000;
    // The floor is padded to three digits and the chips are grouped with spaces. The spins left
    // are MaxAttempts minus Attempts, here 10 - 3 = 7.
    EXPECT_EQ(PenthouseParty::PenthousePartyLine::StateText(data),
              "Penthouse: floor 001 | 7 spins to go | 1 200 000 / 5 000 000");
    // Three digits are a minimum width, so 1234 is written in full. The difference is not clamped:
    // 10 - 12 shows as -2.
    data.Level = 1234;
    data.Attempts = 12;
    EXPECT_EQ(PenthouseParty::PenthousePartyLine::StateText(data),
              "Penthouse: floor 1234 | -2 spins to go | 1 200 000 / 5 000 000");
}

// The percentage is the share of 10000000 chips, so 600000 gives 6 and 2400000 gives 24. The total
// can stand still between wins, as at spins 6 and 10, and is complete at spin 28. Spin 29 lies
// past the table and gives 0 for both.
TEST(PenthouseInfoLayer, TheDemonstrationTableGivesChipsAndWholePercentsPerSpin) {
    const struct {
        int spin;
        std::int64_t chips;
        int percent;
    } cases[] = {{0, 0, 0},         {1, 0, 0},         {2, 600000, 6},      {5, 1900000, 19},
                 {6, 2400000, 24},  {10, 2400000, 24}, {12, 2900000, 29},   {14, 3500000, 35},
                 {21, 7500000, 75}, {27, 9400000, 94}, {28, 10000000, 100}, {29, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PenthouseParty::InfoLayer::DemonstrationChips(c.spin), c.chips) << c.spin;
        EXPECT_EQ(PenthouseParty::InfoLayer::DemonstrationPercent(c.spin), c.percent) << c.spin;
    }
}

// The game teaser from its template, activated; its init call waits for the test's answer.
class GameTeaserTest : public PenthouseTest {
protected:
    void SetUp() override {
        PenthouseTest::SetUp();
        Object* object =
            platform::engine::Instantiate(content::RegistryAddress(Event::GameTeaserPath), root);
        ASSERT_NE(object, nullptr);
        view = object->GetComponent<PenthouseParty::GameTeaser>();
        ASSERT_NE(view, nullptr);
        // Activation makes the teaser send its own init call. After the two frames that call is
        // waiting, and Open gives the answer that decides how the view starts.
        view->Activate();
        loop.RunFrames(2);
    }
    void Open(const std::string& data) {
        // The count must be exactly one: the answer belongs to the call the teaser sent, so a test
        // must not send an init of its own before Open.
        ASSERT_EQ(Sent(kInit), 1u) << "the entry ends with the init call";
        backend->Answer(kInit, Answer(data));
        loop.RunFrame();
    }
    PenthouseParty::Elevators& Shaft() { return *view->elevators.Get(); }
    // The active car is looked up on each call, so after a swap Car and Label refer to the new
    // one. A test that has to follow one particular car keeps its pointer instead.
    PenthouseParty::Elevator& Car() { return *Shaft().ActiveElevator(); }
    std::string Label() { return Car().LevelLabel(); }
    static double X(const platform::engine::Ref<Object>& object) {
        // Positions are read from the anchored position, where the doors, buttons and cars can be
        // compared with their resting places.
        return platform::ui::EnsureRect(*object.Get()).AnchoredPosition().x;
    }
    static double Y(Object& object) {
        return platform::ui::EnsureRect(object).AnchoredPosition().y;
    }
    static std::string Text(const platform::engine::Ref<foundation::SkinableText>& text) {
        return text.Get()->GetText();
    }
    // The hierarchy is asked rather than the object's own flag, so an inactive parent also counts
    // as hidden.
    bool PanelShown() { return view->progress.Get()->GetObject().ActiveInHierarchy(); }
    bool ButtonsShown() { return view->levelCompleted.Get()->GetObject().ActiveInHierarchy(); }
    bool NextRewardShown() { return Car().nextRewardAmount.Get()->GetObject().ActiveInHierarchy(); }
    bool Sounding(std::string_view track) { return view->jukebox.Get()->IsPlaying(track); }
    // Runs until the active car shows a label other than `from`; the label, or "" on time-out.
    std::string NextLabel(const std::string& from, double seconds) {
        loop.RunUntil([&] { return Label() != from; }, seconds);
        return Label();
    }

    PenthouseParty::GameTeaser* view = nullptr;
};

TEST_F(GameTeaserTest, AFloorInProgressOpensTheCarOnTheRecordWithTheProgressPanel) {
    EXPECT_FALSE(PanelShown()) << "nothing before the init answer";
    Open(Floor(0));
    EXPECT_EQ(Label(), "000");
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(ButtonsShown());
    EXPECT_FALSE(NextRewardShown());
    auto& panel = *view->progress.Get();
    // The panel derives its texts from the record: 10 - 3 spins used leaves 7, and progress 24
    // fills 0.24 of the bar.
    EXPECT_EQ(Text(panel.attemptsLeft), "7 spins to go");
    EXPECT_EQ(Text(panel.target), "Target: 5000");
    EXPECT_EQ(Text(panel.wonOverAllAttempts), "1200");
    EXPECT_DOUBLE_EQ(panel.fill.Get()->FillAmount(), 0.24);
    EXPECT_EQ(Text(Car().targetAmount), "5000 Chips");
    EXPECT_TRUE(Sounding(PenthouseParty::Elevator::DoorOpenSfxPath));
    // The entry needs this time to finish. Only then are the reward amount and the fully open
    // doors, 121 to either side, checked.
    Pass(2.7);
    EXPECT_EQ(Text(Car().rewardAmount), "250");
    EXPECT_NEAR(X(Car().doorLeft), -121, 1e-6);
    EXPECT_NEAR(X(Car().doorRight), 121, 1e-6);

    // A progress push refreshes the open panel in place: 10 - 9 leaves 1 spin, and 80 percent
    // becomes a fill of 0.8.
    Push(R"({"status":"progress","spinCurrent":9,"winCurrent":4000,"progress":80})");
    EXPECT_EQ(Text(panel.attemptsLeft), "1 spins to go");
    EXPECT_DOUBLE_EQ(panel.fill.Get()->FillAmount(), 0.8);
}

TEST_F(GameTeaserTest, ResumingACompletedFloorShowsTheButtonsAndTheNextRewardWithoutThePanel) {
    // The record is already complete when the view opens, so the buttons stand at their resting
    // places of -50 and 50 straight away. Contrast this with reaching the target while the view is
    // open, where they slide in.
    Open(Floor(2, 5, R"(,"status":"next-level-play-request")"));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(NextRewardShown());
    EXPECT_EQ(Text(Car().nextRewardAmount), "500 Chips");
    EXPECT_EQ(Label(), "002");
    EXPECT_NEAR(X(view->levelCompleted.Get()->proceedButton), -50, 1e-6);
    EXPECT_NEAR(X(view->levelCompleted.Get()->collectButton), 50, 1e-6);
}

TEST_F(GameTeaserTest, ReachingTheTargetSlidesThePanelOutAndTheButtonsIn) {
    Open(Floor(1));
    Push(R"({"status":"next-level-play-request","spinCurrent":6,"nextRewardChips":900,)"
         R"("winCurrent":5000,"progress":100})");
    EXPECT_TRUE(Sounding(PenthouseParty::GameTeaser::WinSfxPath));
    std::vector<std::string> written;
    PenthouseParty::PenthousePartyLine line(
        [&written](const std::string& text) { written.push_back(text); });
    // Two updates are made after the push, and the two lines written must end with the completion.
    // A text that repeats the last one is not written again.
    line.Update();
    line.Update();
    EXPECT_EQ(written.back(), "Penthouse: level completed");
    EXPECT_EQ(written.size(), 2u) << "each line once";
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(NextRewardShown());
    // Right after the push the button is still left of its resting place, which proves it is
    // animated. After 0.6 seconds the slide is over and the panel has been switched off.
    EXPECT_LT(X(view->levelCompleted.Get()->proceedButton), -50) << "on its way in";
    Pass(0.6);
    EXPECT_FALSE(PanelShown());
    EXPECT_NEAR(X(view->levelCompleted.Get()->proceedButton), -50, 1e-6);
    EXPECT_NEAR(X(view->levelCompleted.Get()->collectButton), 50, 1e-6);
}

TEST_F(GameTeaserTest, AFailureOnFloorThreeDescendsThreeStepsOfAThirdOfASecond) {
    std::vector<std::string> written;
    PenthouseParty::PenthousePartyLine line(
        [&written](const std::string& text) { written.push_back(text); });
    // The record is still empty here, so this update writes nothing, which is why the final list
    // starts with floor 003.
    line.Update();
    Open(Floor(3));
    line.Update();
    Pass(2.7);
    // The descent count is static and may carry descents from earlier tests, so the check below
    // compares it with this starting value.
    const int descents = PenthouseParty::Elevators::DescentCount();
    Push(Failed(3));
    EXPECT_TRUE(Sounding(PenthouseParty::GameTeaser::FailSfxPath));
    EXPECT_TRUE(Sounding(PenthouseParty::Elevator::DoorCloseSfxPath));
    // The record already says floor 0, but the car keeps showing 003 while its doors close. At
    // this moment the left door has come back from -121 to about -39.7.
    Pass(2.6);
    EXPECT_NEAR(X(Car().doorLeft), -39.7, 2) << "the doors are closing";
    EXPECT_EQ(Label(), "003");
    // Timing starts with the first step of the descent, so the time spent on closing the doors
    // does not enter the measured intervals.
    loop.RunUntil([&] { return Shaft().StepCounter() > 0; }, 1);
    std::vector<std::string> labels;
    std::vector<double> times;
    const double start = platform::engine::Time::Now();
    std::string last = Label();
    loop.RunUntil(
        [&] {
            // Label changes are collected with their times instead of being sampled at fixed
            // moments, so a skipped or repeated floor would show up in the list.
            if (Label() != last) {
                last = Label();
                labels.push_back(last);
                times.push_back(platform::engine::Time::Now() - start);
            }
            return labels.size() >= 3;
        },
        3);
    ASSERT_EQ(labels, (std::vector<std::string>{"002", "001", "000"}));
    // The three floors share one second, which makes each step a third of a second long.
    EXPECT_NEAR(times[1] - times[0], 1.0 / 3, 0.05);
    EXPECT_NEAR(times[2] - times[1], 1.0 / 3, 0.05);
    EXPECT_LT(times[2], 1.1);
    loop.RunFrames(3);
    EXPECT_EQ(PenthouseParty::Elevators::DescentCount(), descents + 1);
    EXPECT_EQ(PenthouseParty::Elevators::LastDescentLabel(), "000");
    // After the descent the car shows the target of the new record, the 1000 from the failure
    // push, and no longer the 5000 of the lost floor.
    EXPECT_EQ(Text(Car().targetAmount), "1000 Chips") << "the car opens on the record";
    line.Update();
    line.Update();
    EXPECT_EQ(written,
              (std::vector<std::string>{"Penthouse: floor 003 | 7 spins to go | 1 200 / 5 000",
                                        "Penthouse: floor 000 | 10 spins to go | 0 / 1 000",
                                        "Penthouse: down to 000"}));
    EXPECT_NEAR(Y(Car().GetObject()), 0, 1e-6);
}

TEST_F(GameTeaserTest, AFailureFromTwoBillionFloorsStillDescendsWithinOneSecond) {
    Open(Floor(5));
    // The number still fits an int, whose usual 32-bit limit is 2147483647. The record was opened
    // on floor 5, so the huge distance comes from failedLevel alone.
    Push(Failed(2000000000));
    Pass(2.75);
    int frames = 0;
    const bool done = loop.RunUntil(
        [&] {
            ++frames;
            // Label 000 alone would not show how the car got there. A step counter above 1 proves
            // that the descent ran in several steps, while the limit of 75 frames proves that
            // floors are skipped on the way.
            return Label() == "000" && Shaft().StepCounter() > 1;
        },
        2);
    EXPECT_TRUE(done);
    EXPECT_LE(frames, 75) << "one second of frames, not a frame per floor";
    EXPECT_NEAR(Y(Car().GetObject()), 0, 1e-6);
}

TEST_F(GameTeaserTest, PlayOnFromFloorFourRisesOneStepToFiveWhileThePanelComesBack) {
    Open(Floor(4, 7, R"(,"status":"next-level-play-request")"));
    // Both clicks come before any answer, so the second one meets a call in flight, and a single
    // request goes out.
    view->levelCompleted.Get()->OnNextLevelClicked();
    view->levelCompleted.Get()->OnNextLevelClicked();
    loop.RunFrames(2);
    EXPECT_EQ(Sent(kProceed), 1u) << "the duplicate is dropped";
    backend->Answer(kProceed, Answer(Floor(5, 0)));
    // These checks follow the answer without another frame: the next reward disappears, the panel
    // returns and the doors begin to close at once.
    EXPECT_FALSE(NextRewardShown());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Sounding(PenthouseParty::Elevator::DoorCloseSfxPath));
    Pass(0.6);
    EXPECT_FALSE(ButtonsShown()) << "slid out and switched off";
    EXPECT_NEAR(Y(view->progress.Get()->GetObject()), -172, 1e-6);
    // The pointer is taken before the swap, while this car is still the inactive one, so its
    // arrival can be followed after the roles change.
    auto* incoming = Shaft().InactiveElevator();
    // About 2.9 seconds after the answer both cars are in play: the incoming one is already
    // labelled 005 but still above the centre, and the active one still reads 004.
    Pass(2.3);
    EXPECT_EQ(incoming->LevelLabel(), "005");
    EXPECT_GT(Y(incoming->GetObject()), 0) << "still coming in from above";
    EXPECT_EQ(Label(), "004");
    Pass(1.1);
    // The incoming car becomes the active one and comes to rest at height 0, the same place a
    // descent ends.
    EXPECT_EQ(Shaft().ActiveElevator(), incoming);
    EXPECT_EQ(Label(), "005");
    EXPECT_NEAR(Y(incoming->GetObject()), 0, 1e-6);
}

TEST_F(GameTeaserTest, CollectingOnFloorZeroSkipsTheDescent) {
    Open(Floor(0, 7, R"(,"status":"next-level-play-request")"));
    const int descents = PenthouseParty::Elevators::DescentCount();
    // The floor collected at is 0, so there is no distance to travel. The sequence closes and
    // reopens the same car without counting a descent, and the empty answer makes the new target
    // "0 Chips".
    view->levelCompleted.Get()->OnCollectClicked();
    backend->Answer(kCollect, R"({"status":200,"data":[]})");
    auto* car = &Car();
    Pass(2.8);
    EXPECT_EQ(&Car(), car) << "the same car opens again";
    EXPECT_EQ(PenthouseParty::Elevators::DescentCount(), descents);
    EXPECT_EQ(Text(Car().targetAmount), "0 Chips");
    EXPECT_TRUE(Sounding(PenthouseParty::Elevator::DoorOpenSfxPath));
    EXPECT_FALSE(ButtonsShown());
}

TEST_F(GameTeaserTest, AnInitWithAStatusTheViewDoesNotKnowIsAnErrorAndChangesNothing) {
    // The event itself accepts this status and stores LevelFailed, but the teaser has no opening
    // state for it. It logs one error and leaves the panel, the buttons and the car's label as
    // they were before the answer.
    Open(Floor(6, 3, R"(,"status":"level-failed")"));
    EXPECT_EQ(Lines("out of range"), 1u);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(Label(), "");
}

TEST_F(PenthouseTest, TheInfoLayerRunsItsDemonstrationTo72SpinsToGoAndAFullBar) {
    Event::ShowInfoLayer();
    auto* layer = Shown<PenthouseParty::InfoLayer>(Event::InfoLayerPath);
    ASSERT_NE(layer, nullptr);
    auto& panel = *layer->progress.Get();
    EXPECT_TRUE(panel.GetObject().ActiveInHierarchy());
    EXPECT_EQ(layer->attemptsMessage.Get()->GetText(), "Win in 100 spins");
    EXPECT_TRUE(layer->jukebox.Get()->IsPlaying(PenthouseParty::InfoLayer::BackgroundMusicSfxPath));
    // Seven seconds in, the demonstration must still be running, so a total that jumps straight to
    // the end would be caught here.
    Pass(7);
    EXPECT_NE(panel.wonOverAllAttempts.Get()->GetText(), "10000000");
    Pass(8.2);
    // The run ends at spin 28 of the table: 100 - 28 leaves 72 spins, and the 10000000 chips equal
    // the target, so the bar is full.
    EXPECT_EQ(panel.attemptsLeft.Get()->GetText(), "72 spins to go");
    EXPECT_EQ(panel.wonOverAllAttempts.Get()->GetText(), "10000000");
    EXPECT_EQ(panel.target.Get()->GetText(), "Target: 10000000");
    EXPECT_DOUBLE_EQ(panel.fill.Get()->FillAmount(), 1.0);
}

}  // namespace
}  // namespace penthousetest
