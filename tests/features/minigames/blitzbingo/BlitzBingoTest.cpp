// The bingo event on a manual clock: the record's derived values and the upgrade's chip check,
// the activation, calls and pushes, the round scene's countdown, paced draws (also past an
// unanswered one), ball track, missed numbers, bingo letters and collect layer, the bad cards,
// the side view and small teasers, and the decorative balls' bounces.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/blitzbingo/Ball.h"
#include "features/minigames/blitzbingo/BallBouncer.h"
#include "features/minigames/blitzbingo/BingoScene.h"
#include "features/minigames/blitzbingo/BlitzBingoContent.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "features/minigames/blitzbingo/FeatureTeaser.h"
#include "features/minigames/blitzbingo/GameTeaser.h"
#include "features/minigames/blitzbingo/NumberField.h"
#include "features/minigames/blitzbingo/PlayableView.h"
#include "features/minigames/blitzbingo/RunningView.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "ui/Jukebox.h"

namespace blitzbingotest {
namespace {

namespace BlitzBingo = features::minigames::BlitzBingo;
namespace json = foundation::json;
using BlitzBingo::BingoScene;
using BlitzBingo::BingoStatus;
using BlitzBingo::BlitzBingoEvent;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using platform::engine::Object;

// The number of the card place (column c, row r) of the standard card.
int NumberAt(int column, int row) {
    // Each column owns a span of 15 numbers and the card uses the first five of it: column 1 holds
    // 1 to 5, column 3 holds 31 to 35, column 5 holds 61 to 65. So 75 is on no standard card.
    return (column - 1) * 15 + row;
}

// The two sets are independent, so a number can be marked clicked without being drawn. A number
// that is not on the standard card leaves no mark in the ticket.
struct Card {
    std::set<int> drawn;
    std::set<int> clicked{};
};

// Writes the 25 cells column by column, each with its marks looked up in the card's sets.
std::string Ticket(const Card& card) {
    std::string list;
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            const int n = NumberAt(c, r);
            // The std::string around the first literal is needed: without it the expression would
            // add two character pointers, which does not compile.
            list += (list.empty() ? "" : ",") + std::string(R"({"Number":)") + std::to_string(n) +
                    R"(,"Column":)" + std::to_string(c) + R"(,"Row":)" + std::to_string(r) +
                    R"(,"Drawn":)" + (card.drawn.count(n) ? "true" : "false") + R"(,"Clicked":)" +
                    (card.clicked.count(n) ? "true" : "false") + "}";
        }
    }
    return "[" + list + "]";
}

// Keeps the given order, because the played balls are derived from the order of the drawings.
std::string Drawings(const std::vector<int>& numbers) {
    std::string list;
    for (const int n : numbers) {
        // The column is NumberAt reversed. Subtracting 1 first keeps the last number of a span in
        // its column: 15 gives 14 / 15 + 1 = 1, and 16 gives 15 / 15 + 1 = 2.
        list += (list.empty() ? "" : ",") + std::string(R"({"Number":)") + std::to_string(n) +
                R"(,"Column":)" + std::to_string((n - 1) / 15 + 1) + "}";
    }
    return "[" + list + "]";
}

// What a test varies about a record. The defaults describe a round that has started with no ball
// drawn, which is the state that begins with the countdown.
struct Round {
    std::string status = "started";
    int ballsMax = 25;
    // Seconds between two draws; the waits in the pacing tests are chosen around this value.
    int offset = 3;
    std::vector<int> drawing{};
    std::set<int> clicked{};
    bool hasBingo = false;
    std::string ticket{};  // empty: the standard card with the drawn and clicked marks
};

// BallsCurrent is written from ballsMax too, so a record made here has all its balls collected; a
// test that needs fewer lowers the count with a push or writes its own JSON.
std::string Record(const Round& round) {
    // The drawn marks come from the drawing list, so ticket and drawings agree unless the round
    // brings its own ticket text, which is inserted as it stands.
    Card card{{round.drawing.begin(), round.drawing.end()}, round.clicked};
    return R"({"Status":")" + round.status + R"(","BallsMax":)" + std::to_string(round.ballsMax) +
           R"(,"BallsCurrent":)" + std::to_string(round.ballsMax) + R"(,"BallDrawOffset":)" +
           std::to_string(round.offset) +
           R"(,"PayoutField":[{"Type":"Chips","Amount":500}],"PayoutBingo":[{"Type":"Chips","Amount":10000}],"TicketBalls":)" +
           (round.ticket.empty() ? Ticket(card) : round.ticket) + R"(,"Drawing":)" +
           Drawings(round.drawing) + R"(,"HasBingo":)" + (round.hasBingo ? "true" : "false") +
           R"(,"Upgrade":{"UpgradeCostAmount":1000,"PayoutBingo":[{"Type":"Chips","Amount":40000}]}})";
}

std::string Answer(const std::string& record) {
    return R"({"status":200,"Data":)" + record + "}";
}

// The 25 card numbers in draw order.
std::vector<int> DrawOrder() {
    // Column by column: 1 to 5, then 16 to 20, up to 65 at index 24. Tests rely on number 1 being
    // the first ball and on the first five balls filling column 1.
    std::vector<int> order;
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            order.push_back(NumberAt(c, r));
        }
    }
    return order;
}

// Drives one event through its real inputs: heartbeat, backend answers, pushes and direct record
// updates. Time passes only when a test runs the loop, which is why the checks can sit a fraction
// of a second on either side of a deadline.
class BlitzBingoTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { BlitzBingo::RegisterBlitzBingoContent({"default"}); }
    std::vector<std::string> Channels() const override {
        return {"event_blitzbingo", "overlay", "mapi"};
    }
    // The base world is set up first, since StartFeature and the loop come from it.
    void SetUp() override {
        EventWorldTest::SetUp();
        event = &StartFeature<BlitzBingoEvent>("bingo2");
    }
    // The order matters: the heartbeat entry makes the event request its record, and the answer
    // then completes that request.
    void Activate(const std::string& record) {
        Heartbeat(HeartbeatWith({EventEntry("bingo2", "")}));
        backend->Answer("bingo2/game/get", Answer(record));
    }
    // Hands the event a parsed record with no request involved, then runs two frames so that views
    // can follow. The record replaces the previous one as a whole, unlike a push.
    void Apply(const std::string& record) {
        event->UpdateData(json::Parse<BlitzBingo::Bingo2GameGetResponse>(Answer(record), "test"));
        loop.RunFrames(2);
    }
    // The first call in a test activates the event. Later calls, as in the tests that loop over
    // cases, find it listening already and just replace the record before the scene opens.
    BingoScene* OpenRound(const Round& round) {
        if (event->IsListening()) {
            Apply(Record(round));
        } else {
            Activate(Record(round));
        }
        BlitzBingoEvent::OpenBingoScene();
        return Shown<BingoScene>(BlitzBingoEvent::BingoSceneAddress);
    }
    // Answers the draw in flight with one more ball of the round.
    void AnswerDraw(Round& round) {
        // The number of balls drawn so far is the index of the next one, so the drawing must be a
        // prefix of DrawOrder: after {1} comes index 1, the number 2. The caller's round is
        // changed and stays the state of the round.
        round.drawing.push_back(DrawOrder()[round.drawing.size()]);
        // The answer to the last ball also moves the status on. With ballsMax 5 that is the fifth
        // ball, whether it was drawn here or given at the start.
        if (static_cast<int>(round.drawing.size()) == round.ballsMax) {
            round.status = "collectable";
        }
        backend->Answer("bingo2/game/ball/draw", Answer(Record(round)));
    }
    // Gives an empty string both when there is no image and when its object is switched off, so a
    // test can compare for "no countdown" directly.
    static std::string CountdownAddress(BingoScene& scene) {
        auto* image = scene.countdownNumber.Get();
        return image && image->GetObject().ActiveSelf() ? image->address : "";
    }

    static constexpr const char* Draw = "bingo2/game/ball/draw";
    BlitzBingoEvent* event = nullptr;
};

TEST_F(BlitzBingoTest, TheRecordsValuesFollowTheirMembers) {
    Activate(Record({}));
    // The rows mix "Status" and "status" as member names and both are read, while the value is
    // matched exactly: "Running" with a capital counts as unknown and falls back to Pending.
    const struct {
        const char* name;
        std::string record;
        BingoStatus status;
        // The chips per hit times the clicked cells. Four clicked cells at 500 give 2000; the
        // fifth cell is drawn but not clicked and adds nothing, and neither does the xp payout.
        std::int64_t hitBonus;
        // The hit bonus plus the bingo's chips, the latter only with HasBingo: 500 + 10000 = 10500
        // with it, and 2000 alone without it.
        std::int64_t total;
        // The last four drawings at most, oldest first: six drawings leave 3, 4, 5, 6, and two
        // stay as they are.
        std::vector<int> played;
        // The badge goes with the ball count and not with the status: 9 of 10 balls show none, 10
        // of 10 do, and so do records that name neither count.
        bool badge;
    } cases[] = {
        {"pending", R"({"Status":"pending"})", BingoStatus::Pending, 0, 0, {}, true},
        {"empty status",
         R"({"Status":"","BallsMax":10,"BallsCurrent":9})",
         BingoStatus::Pending,
         0,
         0,
         {},
         false},
        {"unknown status", R"({"Status":"xyz"})", BingoStatus::Pending, 0, 0, {}, true},
        {"upper case", R"({"Status":"Running"})", BingoStatus::Pending, 0, 0, {}, true},
        {"all balls",
         R"({"status":"playable","ballsMax":10,"ballsCurrent":10})",
         BingoStatus::Playable,
         0,
         0,
         {},
         true},
        {"hits without bingo",
         R"({"Status":"started","PayoutField":[{"Type":"Chips","Amount":500},{"Type":"xp","Amount":3}],
             "PayoutBingo":[{"Type":"Chips","Amount":10000}],"HasBingo":false,
             "TicketBalls":[{"Number":1,"Clicked":true},{"Number":2,"Clicked":true},
             {"Number":3,"Clicked":true},{"Number":4,"Clicked":true},{"Number":5,"Drawn":true}]})",
         BingoStatus::Started,
         2000,
         2000,
         {},
         true},
        {"hits with bingo",
         R"({"Status":"collectable","PayoutField":[{"Type":"Chips","Amount":500}],
             "PayoutBingo":[{"Type":"Chips","Amount":10000},{"Type":"xp","Amount":7}],"HasBingo":true,
             "TicketBalls":[{"Number":1,"Clicked":true}]})",
         BingoStatus::Collectable,
         500,
         10500,
         {},
         true},
        {"six drawings",
         R"({"Status":"started","Drawing":[{"Number":1},{"Number":2},{"Number":3},
             {"Number":4},{"Number":5},{"Number":6}]})",
         BingoStatus::Started,
         0,
         0,
         {3, 4, 5, 6},
         true},
        {"two drawings",
         R"({"Status":"started","Drawing":[{"Number":9},{"Number":8}]})",
         BingoStatus::Started,
         0,
         0,
         {9, 8},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one event, so a row that omits a member also shows that nothing of the
        // row before is left over.
        Apply(c.record);
        EXPECT_EQ(event->Status(), c.status);
        EXPECT_EQ(event->PayoutHitBonusAmount(), c.hitBonus);
        EXPECT_EQ(event->TotalCollectAmount(), c.total);
        std::vector<int> played;
        for (const auto& drawing : event->PlayedFields()) {
            played.push_back(drawing.Number);
        }
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(event->HasNotification(), c.badge);
    }
}

TEST_F(BlitzBingoTest, TheUpgradeIsSentOnlyWhenTheChipsCoverItsCost) {
    Activate(Record({.status = "playable"}));
    // The record's upgrade costs 1000, so 999 is one chip short and exactly 1000 is enough. The
    // sent count is a total over both cases, since they share one backend.
    const struct {
        std::int64_t chips;
        std::size_t sent;
    } cases[] = {{999, 0}, {1000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chips);
        data->User().SetWalletChips(c.chips);
        // Log lines add up over the test, so the count before the call is taken as the base.
        const auto warnings = Lines("Not enough chips to play upgrade!");
        event->StartBingo(true);
        loop.RunFrames(3);
        EXPECT_EQ(Sent("bingo2/game/upgrade"), c.sent);
        EXPECT_EQ(Lines("Not enough chips to play upgrade!"), warnings + (c.sent ? 0 : 1));
    }
    EXPECT_EQ(Body("bingo2/game/upgrade")["upgradeCostAmount"].AsInt64(), 1000);
    // The upgrade request stands in for the plain start; sending both would start the round twice.
    EXPECT_EQ(Sent("bingo2/game/start"), 0u);
}

TEST_F(BlitzBingoTest, AFailedLoadListensToNothingAndPushesChangeOnlyTheirMembers) {
    Heartbeat(HeartbeatWith({EventEntry("bingo2", "")}));
    backend->Answer("bingo2/game/get", R"({"status":500,"errors":[{"code":500,"message":"x"}]})",
                    500);
    EXPECT_FALSE(event->Data());
    EXPECT_FALSE(event->IsListening());
    // Wraps a payload in the message form of a push. The payload goes in as raw JSON, so it can
    // also be an array, a string or null.
    const auto push = [](const std::string& payload) {
        return json::Value::Parse(R"({"s":"","target":"user","type":"bingo2","payload":)" +
                                  payload + "}");
    };
    event->ParseMessage(push(R"({"status":"running","ballsCurrent":3})"));
    EXPECT_FALSE(event->Data()) << "nothing before a good load";

    Heartbeat(HeartbeatWith({}));  // gone, then listed again: a new activation
    // The new record has 10 of 10 balls, so the push to 9 below must really lower the count and
    // take the badge away.
    Activate(Record({.status = "running", .ballsMax = 10}));
    ASSERT_TRUE(event->IsListening());
    event->ParseMessage(push(R"({"status":"running","ballsCurrent":9,"progress":90})"));
    loop.RunFrames(2);
    EXPECT_EQ(event->CollectedBalls(), 9);
    EXPECT_EQ(event->Data()->Progress, 90);
    EXPECT_EQ(event->Fields().size(), 25u) << "the other members stay";
    EXPECT_FALSE(event->HasNotification());
    // A payload that is not an object must leave the record alone, and so must the message below
    // that has no payload at all.
    for (const char* bad : {"[1]", "\"x\"", "null"}) {
        event->ParseMessage(push(bad));
    }
    event->ParseMessage(json::Value::Parse(R"({"type":"bingo2"})"));
    EXPECT_EQ(event->CollectedBalls(), 9);
    // Brings the tenth ball without naming a status. The badge returns from the count alone, while
    // the status keeps its last value.
    event->ParseMessage(push(R"({"ballsCurrent":10})"));
    EXPECT_EQ(event->Status(), BingoStatus::Running) << "an absent status is kept";
    EXPECT_TRUE(event->HasNotification());
}

TEST_F(BlitzBingoTest, TheCountdownLeadsToOneDrawPerBallAndTheCollectLayer) {
    Round round;
    auto* scene = OpenRound(round);
    ASSERT_NE(scene, nullptr);
    // The images in the order shown, one second each. The end sound belongs to "1", and "0" goes
    // back to the step sound.
    const struct {
        const char* image;
        std::string_view sound;
    } steps[] = {{"3", BlitzBingo::BingoSounds::CountdownStep},
                 {"2", BlitzBingo::BingoSounds::CountdownStep},
                 {"1", BlitzBingo::BingoSounds::CountdownEnd},
                 {"0", BlitzBingo::BingoSounds::CountdownStep}};
    // Each step is checked just after it ran (the timer's seconds land between frames).
    loop.RunFor(0.05);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.image);
        EXPECT_EQ(CountdownAddress(*scene), std::string(BingoScene::CountdownPrefix) + step.image);
        EXPECT_TRUE(scene->jukebox->IsPlaying(step.sound));
        loop.RunFor(1.0);
    }
    EXPECT_EQ(Sent(Draw), 0u) << "the last image fades first";
    // The loop above ended at about 4.05 s. The first draw must therefore fall between 4.05 s and
    // 4.6 s after the opening.
    loop.RunFor(0.55);
    ASSERT_EQ(Sent(Draw), 1u) << "the first draw when the countdown ends";
    for (int ball = 1; ball <= 25; ++ball) {
        SCOPED_TRACE(ball);
        ASSERT_EQ(Sent(Draw), static_cast<std::size_t>(ball));
        AnswerDraw(round);
        // The wait is half a second longer than the 3 s interval, so a missing draw fails the next
        // count check. After ball 25 no draw is due and there is nothing to wait for.
        if (ball < 25) {
            loop.RunUntil([&] { return Sent(Draw) > static_cast<std::size_t>(ball); }, 3.5);
        }
    }
    EXPECT_EQ(scene->PlayedBalls().size(), 4u) << "four balls on the track";
    // The track lists the newest ball first, here 65, the last number of the draw order.
    EXPECT_EQ(scene->PlayedBalls().front().first, DrawOrder()[24]);
    // After a last ball drawn live, the layer comes between 4.3 s and 4.7 s.
    loop.RunFor(4.3);
    EXPECT_FALSE(scene->CollectLayerShown());
    loop.RunFor(0.4);
    EXPECT_TRUE(scene->CollectLayerShown());
    // Two more draw intervals pass here, time enough for a surplus request to show up.
    loop.RunFor(6);
    EXPECT_EQ(Sent(Draw), 25u) << "never a 26th";
    EXPECT_TRUE(scene->FieldOf(NumberAt(1, 1))->IsMissed()) << "drawn and never hit";
    scene->OnTapCollect();
    loop.RunFrames(3);
    EXPECT_EQ(Sent("bingo2/game/collect"), 1u);
}

TEST_F(BlitzBingoTest, ADrawAnsweredPastTheIntervalIsFollowedAtOnceAndTheRoundStillEnds) {
    // One of five balls is drawn already, which leaves four requests to expect.
    Round round{.ballsMax = 5, .drawing = {NumberAt(1, 1)}};
    auto* scene = OpenRound(round);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(CountdownAddress(*scene), "") << "no countdown once a ball is drawn";
    loop.RunFor(2.8);
    EXPECT_EQ(Sent(Draw), 0u) << "the first of the remaining draws after one interval";
    loop.RunFor(0.4);
    ASSERT_EQ(Sent(Draw), 1u);
    loop.RunFor(4);  // the second falls due while the first is unanswered
    EXPECT_EQ(Sent(Draw), 1u) << "never beside one in flight";
    // The count is checked with no frame in between: the overdue draw goes out while the answer is
    // being handled.
    AnswerDraw(round);
    EXPECT_EQ(Sent(Draw), 2u) << "sent as the late answer arrives";
    // Looks every half second and answers whatever is in flight. The 40 rounds cap this at 20 s,
    // well above the three intervals needed, so a stuck round fails the checks below and does not
    // hang.
    for (int i = 0; i < 40 && static_cast<int>(round.drawing.size()) < round.ballsMax; ++i) {
        if (backend->InFlight(Draw)) {
            AnswerDraw(round);
        }
        loop.RunFor(0.5);
    }
    EXPECT_EQ(static_cast<int>(round.drawing.size()), 5);
    EXPECT_EQ(Sent(Draw), 4u) << "one request per remaining ball";
    ASSERT_TRUE(loop.RunUntil([&] { return scene->CollectLayerShown(); }, 6));
}

TEST_F(BlitzBingoTest, ReopeningAfterAllBallsShowsTheMissedNumbersAndTheCollectLayer) {
    std::vector<int> all = DrawOrder();
    // All 25 balls are drawn and only number 17 was clicked, so one field counts as hit and the
    // rest are missed.
    Round round{.status = "collectable", .drawing = all, .clicked = {NumberAt(2, 2)}};
    auto* scene = OpenRound(round);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->PlayedBalls().size(), 4u);
    EXPECT_TRUE(scene->FieldOf(NumberAt(1, 1))->IsMissed());
    EXPECT_TRUE(scene->FieldOf(NumberAt(2, 2))->WasHit());
    // A round reopened when complete shows the layer after about 1.5 s, much sooner than after a
    // live last ball.
    loop.RunFor(1.4);
    EXPECT_FALSE(scene->CollectLayerShown());
    loop.RunFor(0.2);
    EXPECT_TRUE(scene->CollectLayerShown());
    EXPECT_EQ(Sent(Draw), 0u);
}

TEST_F(BlitzBingoTest, ABallLeavingTheTrackUntappedIsMissedAndStillTakesATap) {
    Round round;  // opened before the first ball (a late opening shows drawn numbers missed)
    auto* scene = OpenRound(round);
    ASSERT_NE(scene, nullptr);
    auto* first = scene->FieldOf(NumberAt(1, 1));
    // The track holds four balls, so number 1 stays on it through ball 4 and is pushed off by ball
    // 5. The records are applied directly and within a few frames, so the countdown does not get
    // as far as a draw.
    for (int ball = 1; ball <= 4; ++ball) {
        round.drawing.push_back(DrawOrder()[round.drawing.size()]);
        Apply(Record(round));
        EXPECT_FALSE(first->IsMissed()) << ball << " balls: still on the track";
    }
    round.drawing.push_back(DrawOrder()[round.drawing.size()]);
    Apply(Record(round));
    EXPECT_TRUE(first->IsMissed());
    // Raises the field's own tap signal. Being missed is a display state here and does not stop
    // the click request.
    first->Clicked.Raise();
    loop.RunFrames(3);
    EXPECT_EQ(Sent("bingo2/game/ball/click"), 1u);
    EXPECT_EQ(Body("bingo2/game/ball/click")["ball"].AsInt64(), NumberAt(1, 1));
}

TEST_F(BlitzBingoTest, CompleteLinesShowTheirLettersOneAfterAnother) {
    // Builds the five numbers of a line from a function of the letter index 0 to 4.
    const auto line = [](auto place) {
        std::vector<int> numbers;
        for (int k = 0; k < 5; ++k) {
            numbers.push_back(place(k));
        }
        return numbers;
    };
    const struct {
        const char* name;
        std::vector<int> numbers;  // the line, in letter order
        // The record's flag decides whether letters appear: the same complete column shows none
        // when it is false.
        bool hasBingo;
    } cases[] = {
        {"column 3", line([](int k) { return NumberAt(3, k + 1); }), true},
        {"column 3 without bingo", line([](int k) { return NumberAt(3, k + 1); }), false},
        {"anti-diagonal", line([](int k) { return NumberAt(k + 1, 5 - k); }), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Round round{.drawing = c.numbers,
                    .clicked = {c.numbers.begin(), c.numbers.end()},
                    .hasBingo = c.hasBingo};
        auto* scene = OpenRound(round);
        ASSERT_NE(scene, nullptr);
        for (int k = 0; k < 5; ++k) {
            // The first check comes 0.05 s after the opening and the others one letter interval
            // apart, so each lands just after a letter appears and not on its edge.
            loop.RunFor(k == 0 ? 0.05 : BlitzBingo::NumberField::LetterInterval);
            for (int j = 0; j < 5; ++j) {
                // Letter j appears at step j and stays, and -1 means none. At step 2 the cells
                // hold 0, 1, 2, -1, -1. The anti-diagonal runs 5, 19, 33, 47, 61.
                const int expected = c.hasBingo && j <= k ? j : -1;
                EXPECT_EQ(scene->FieldOf(c.numbers[j])->ShownLetter(), expected)
                    << "cell " << j << " at step " << k;
            }
        }
        // The scene is closed so that the next case opens a fresh one with no letters left on it.
        scene->CloseScene();
        loop.RunFrames(5);
    }
}

TEST_F(BlitzBingoTest, ACardThatDoesNotFillItsPlacesChecksNoLine) {
    // Every cell is drawn and clicked, so a line check would surely find lines if it ran. Numbers
    // start at 1, so skip 0 drops no cell. The extra text must bring its own leading comma.
    const auto ticket = [](int skip, const std::string& extra) {
        std::string list;
        for (int c = 1; c <= 5; ++c) {
            for (int r = 1; r <= 5; ++r) {
                const int n = NumberAt(c, r);
                if (n == skip) {
                    continue;
                }
                list += (list.empty() ? "" : ",") + std::string(R"({"Number":)") +
                        std::to_string(n) + R"(,"Column":)" + std::to_string(c) + R"(,"Row":)" +
                        std::to_string(r) + R"(,"Drawn":true,"Clicked":true})";
            }
        }
        return "[" + list + extra + "]";
    };
    const struct {
        const char* name;
        std::string ticket;
        // A card of 24 cells is passed over silently. The warning comes for 25 cells that leave a
        // place empty, and for 26 cells.
        std::size_t warnings;
    } cases[] = {
        {"24 cells", ticket(NumberAt(5, 5), ""), 0},
        {"row 6",
         ticket(NumberAt(5, 5), R"(,{"Number":75,"Column":5,"Row":6,"Drawn":true,"Clicked":true})"),
         1},
        {"a place twice",
         ticket(NumberAt(5, 5), R"(,{"Number":75,"Column":1,"Row":1,"Drawn":true,"Clicked":true})"),
         1},
        {"26 cells", ticket(0, R"(,{"Number":75,"Column":5,"Row":5,"Drawn":true,"Clicked":true})"),
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Lines("does not fill its 25 places");
        // One drawn ball avoids the countdown, and HasBingo is set so that the missing letters can
        // only be due to the card.
        Round round{.drawing = {1}, .hasBingo = true, .ticket = c.ticket};
        auto* scene = OpenRound(round);
        ASSERT_NE(scene, nullptr);
        // The same card arrives a second time; the expected count of 1 shows that the warning is
        // not repeated for it.
        Apply(Record(round));
        loop.RunFor(1);
        EXPECT_TRUE(scene->BingoLines().empty());
        EXPECT_EQ(scene->FieldOf(NumberAt(1, 1))->ShownLetter(), -1);
        EXPECT_EQ(Lines("does not fill its 25 places") - before, c.warnings);
        scene->CloseScene();
        loop.RunFrames(5);
    }
}

TEST_F(BlitzBingoTest, BallsTakeTheTemplateOfTheirColumn) {
    Round round{.drawing = {NumberAt(1, 1), NumberAt(2, 1), NumberAt(3, 1), NumberAt(4, 1)}};
    auto* scene = OpenRound(round);
    ASSERT_NE(scene, nullptr);
    std::vector<int> built;
    const auto mark = [&built](int column) {
        return [&built, column](Object& root) {
            built.push_back(column);
            root.AddComponent<BlitzBingo::Ball>();
        };
    };
    // The templates are swapped after the scene has opened, so the four balls already on the track
    // are not noted.
    scene->redBallPrefab = mark(1);
    scene->orangeBallPrefab = mark(2);
    scene->yellowBallPrefab = mark(3);
    scene->greenBallPrefab = mark(4);
    scene->blueBallPrefab = mark(5);
    // The columns come as 5, 1, 4, 2, 3, an order that a plain count could not produce. One entry
    // per record also shows that balls already on the track are not built again.
    for (const int n :
         {NumberAt(5, 1), NumberAt(1, 2), NumberAt(4, 2), NumberAt(2, 2), NumberAt(3, 2)}) {
        round.drawing.push_back(n);
        Apply(Record(round));
    }
    EXPECT_EQ(built, (std::vector<int>{5, 1, 4, 2, 3}));
}

TEST_F(BlitzBingoTest, TheSideViewFollowsTheStatusAndAStartedRoundOpensTheScene) {
    Activate(Record({.status = "pending", .ballsMax = 10}));
    Object& holder = Object::Create("Holder", root);
    Object* view = platform::engine::Instantiate(
        content::RegistryAddress(BlitzBingoEvent::GameTeaserAddress), &holder);
    ASSERT_NE(view, nullptr);
    auto* teaser = view->GetComponent<BlitzBingo::GameTeaser>();
    loop.RunFrames(2);
    teaser->Activate();
    loop.RunFor(1);
    // One view serves both states before the round: it shows the opt-in button while pending and
    // the collection status once running.
    auto* running = teaser->runningView.Get();
    ASSERT_TRUE(running->IsActive());
    EXPECT_TRUE(running->optInButton->ActiveSelf());
    EXPECT_FALSE(running->collectionStatus->ActiveSelf());
    running->OnTapOptIn();
    backend->Answer("bingo2/game/run", Answer(Record({.status = "running", .ballsMax = 10})));
    EXPECT_TRUE(running->collectionStatus->ActiveSelf());
    EXPECT_FALSE(running->optInButton->ActiveSelf());

    // Without a bingo booster the info and the offer take turns every 10 s.
    const bool offerFirst = running->boosterOfferContent->ActiveSelf();
    loop.RunFor(10.1);
    EXPECT_NE(running->boosterOfferContent->ActiveSelf(), offerFirst);
    EXPECT_EQ(running->infoContent->ActiveSelf(), offerFirst);

    Apply(Record({.status = "playable", .ballsMax = 10}));
    loop.RunFor(1);
    EXPECT_TRUE(teaser->playableView->IsActive());
    EXPECT_FALSE(running->IsActive());
    // Nothing here calls OpenBingoScene: the change to started opens the scene by itself.
    Apply(Record({.status = "started"}));
    EXPECT_NE(Shown<BingoScene>(BlitzBingoEvent::BingoSceneAddress), nullptr);
}

TEST(BlitzBingoTeaserTest, ProgressIsTheShareOfBallsAndZeroWithoutAMaximum) {
    const struct {
        int current;
        int max;
        // The share is held at 1, so 12 of 10 gives 1.0, and a maximum of zero or less gives 0 and
        // is never divided by.
        float progress;
    } cases[] = {{3, 10, 0.3f}, {10, 10, 1.0f}, {12, 10, 1.0f}, {3, 0, 0.0f}, {0, -1, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BlitzBingo::FeatureTeaser::ProgressOf(c.current, c.max), c.progress)
            << c.current << "/" << c.max;
    }
}

// The order of the members matters, as they are constructed in it: the loop takes the clock, and
// the physics world is a component of the box that holds the balls.
class BallBouncerTest : public ::testing::Test {
protected:
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object& box = Object::Create("Box");
    platform::device::PhysicsWorld& world = box.AddComponent<platform::device::PhysicsWorld>();

    // Without gravity a ball's velocity changes only through contacts and the bouncer, so the
    // measured speeds can be compared exactly.
    BallBouncerTest() { world.SetGravity({0, 0}); }

    // Makes a ball of radius 0.5. The position is set and the body with its circle added before
    // the bouncer, which works on that body.
    BlitzBingo::BallBouncer& MakeBall(const char* name, platform::engine::Vector2 at) {
        Object& object = Object::Create(name, &box);
        object.GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto& body = object.AddComponent<platform::device::PhysicsBody>();
        body.AddCircle(0.5);
        auto& bouncer = object.AddComponent<BlitzBingo::BallBouncer>();
        bouncer.minVelocity = 3;
        return bouncer;
    }
    // Meant for balls from MakeBall, which always have a body; the result is dereferenced without
    // a check.
    static platform::device::PhysicsBody& Body(BlitzBingo::BallBouncer& b) {
        return *b.GetObject().GetComponent<platform::device::PhysicsBody>();
    }
};

TEST_F(BallBouncerTest, ABallLeavesAWallAlongItsDirectionReflectedOnTheNormal) {
    Object& wall = Object::Create("Wall", &box);
    wall.GetTransform().SetLocalPosition({3, 0, 0});
    wall.AddComponent<platform::device::PhysicsBody>(platform::device::BodyType::Static)
        .AddBox(0.5, 10);
    auto& ball = MakeBall("Ball", {0, 0});
    loop.RunFrame();
    EXPECT_NEAR(Body(ball).Velocity().Length(), ball.startSpeed, 1e-3) << "starts at startSpeed";
    // The speed is about 2.24, below the minimum of 3, so the bounce has to raise it.
    Body(ball).SetVelocity({2, 1});  // slower than minVelocity
    ASSERT_TRUE(loop.RunUntil([&] { return Body(ball).Velocity().x < 0; }, 3));
    loop.RunFrame();
    const auto v = Body(ball).Velocity();
    EXPECT_NEAR(v.Length(), 3, 0.05) << "at least minVelocity";
    // The wall's normal lies along x, so (2, 1) becomes (-2, 1). Raising the speed to 3 scales
    // both parts to about (-2.68, 1.34) and leaves their ratio at 0.5.
    EXPECT_NEAR(v.y / -v.x, 0.5, 0.02) << "x reversed, y kept";
}

TEST_F(BallBouncerTest, TwoBallsPassThroughEachOtherAfterTheirFirstTouch) {
    auto& left = MakeBall("ball", {-2, 0});
    auto& right = MakeBall("ball", {2, 0});
    loop.RunFrame();
    const auto headOn = [&] {
        Body(left).SetVelocity({3, 0});
        Body(right).SetVelocity({-3, 0});
    };
    headOn();
    // The centres start 4 apart and touch at 1, closing at 6 per second, so the touch comes after
    // about half a second. The pair is ignored from then on.
    ASSERT_TRUE(loop.RunUntil([&] { return world.CollisionIgnored(Body(left), Body(right)); }, 3));
    EXPECT_LT(Body(left).Position().x, Body(right).Position().x) << "the first touch collides";
    // The first touch changed both velocities, so they are set again to send the balls back at
    // each other.
    headOn();  // they meet again
    bool crossed = false;
    for (int frame = 0; frame < 120 && !crossed; ++frame) {
        loop.RunFrame();
        // The radii add up to 1, so a lead of 1.2 means that the left ball has passed completely
        // through. The frame limit ends the loop if they block each other.
        crossed = Body(left).Position().x > Body(right).Position().x + 1.2;
    }
    EXPECT_TRUE(crossed);
    EXPECT_NEAR(Body(left).Velocity().x, 3, 1e-3) << "and keep their speed";
}

}  // namespace
}  // namespace blitzbingotest
