// The community event's model, calls and event on a manual clock: the answer's mapping and the
// controller's reads, the broadcasts (progress, a finished milestone's drawn re-read, bad
// payloads), a new controller per activation, the end countdown on the device clock, the
// pay-in rules against the calendar balance, the card window, the collect popup's looks, the
// currency picture and the player line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunityEventFixture.h"
#include "features/calendars/communityevent/CommunityEventCollectPopup.h"
#include "features/calendars/communityevent/CommunityEventLine.h"
#include "features/calendars/communityevent/MainView.h"
#include "features/calendars/communityevent/Milestone.h"
#include "features/calendars/communityevent/ParticipationMilestone.h"
#include "features/calendars/communityevent/Stage.h"
#include "platform/engine/Object.h"

namespace communitytest {
namespace {

using features::calendars::CommunityEvent::CommunityEventCollectPopup;
using features::calendars::CommunityEvent::CommunityEventLine;
using features::calendars::CommunityEvent::MainView;
using features::calendars::CommunityEvent::Milestone;
using features::calendars::CommunityEvent::ParticipationMilestone;
using features::calendars::CommunityEvent::Stage;

// Loads an answer that differs from the fixture's defaults only in its rewards, so the expected
// numbers below are those defaults seen through the controller. The one reward entry is "missed"
// and so must not count as collectable. Activation alone has to cause the read, since nothing here
// asks for it.
TEST_F(CommunityEventTest, ActivationReadsTheEventAndTheControllerAnswersFromIt) {
    Answer answer;
    answer.rewards = {{.milestone = 1, .stage = 2, .status = "missed"}};
    Loaded(answer);
    const auto& controller = Controller();
    ASSERT_TRUE(controller.IsCommunityEventActive());
    EXPECT_EQ(controller.CurrentMilestone(), 1);
    EXPECT_EQ(controller.CurrentRewardStage(), 1);
    EXPECT_EQ(controller.GetPaySteps(), 10);
    EXPECT_EQ(controller.MilestoneProgress(), 25);
    EXPECT_EQ(controller.GetParticipantNumber(), 121);
    EXPECT_EQ(controller.GetPaidIn(), 40);
    EXPECT_EQ(controller.GetCurrencyType(), "dbccurrency");
    EXPECT_EQ(controller.EventEndTime(), answer.end);
    ASSERT_NE(controller.GetMilestones(), nullptr);
    EXPECT_EQ(controller.GetMilestones()->size(), 3u);
    ASSERT_NE(controller.GetCurrentRewardStage(), nullptr);
    // The fixture's amounts encode their place as milestone * 1000 + stage: 1001 is milestone 1,
    // stage 1, and 2003 in a later test is milestone 2, stage 3. A lookup that mixes up its two
    // numbers therefore shows in the amount.
    EXPECT_EQ(controller.GetCurrentRewardStage()->Reward.Amount, "1001");
    // Milestones and stages are numbered from 1, not indexed from 0: with three milestones, (3, 3)
    // still finds an entry, while milestone 4 or stage 4 gives a null pointer instead of the
    // nearest entry.
    EXPECT_EQ(controller.GetRewardStage(3, 3)->PaidInAmount, 150);
    EXPECT_EQ(controller.GetRewardStage(4, 1), nullptr);
    EXPECT_EQ(controller.GetRewardStage(1, 4), nullptr);
    ASSERT_NE(controller.GetDiligentYesterday(), nullptr);
    EXPECT_EQ(controller.GetDiligentYesterday()->Name, "Anna");
    EXPECT_EQ(controller.GetDiligentToday(), nullptr);
    EXPECT_FALSE(controller.HasCollectableReward());
    // One request after all the getters above shows that they answer from the loaded data and do
    // not ask the backend again.
    EXPECT_EQ(backend->Sent(std::string(Get)), 1u);
}

// The answer still carries the default 40 paid in, but for milestone 1 while milestone 2 is
// active. The controller compares the two numbers and reports 0, so an amount from an earlier
// milestone is not shown against the new one.
TEST_F(CommunityEventTest, PaidInCountsOnlyForTheActiveMilestone) {
    Answer older;
    older.active = 2;
    older.userMilestone = 1;
    Loaded(older);
    EXPECT_EQ(Controller().GetPaidIn(), 0);
}

// Two lookups over the same reward entries: one searches for a collectable entry, the other reads
// the status of a given milestone. In both the later entry wins when several match, so the order
// of the entries in the answer matters.
TEST_F(CommunityEventTest, TheLastCollectableEntryIsCollectedAndAMilestoneWithoutEntryIsMissed) {
    // Milestone 0 and stage 0 stand for "nothing found", and an empty amount for a result without
    // a reward pointer.
    struct Case {
        const char* name;
        std::vector<RewardEntry> rewards;
        int milestone, stage;
        std::string amount;
    };
    for (const Case& c : {
             Case{"none", {{1, 1, "collected"}}, 0, 0, ""},
             Case{"two: the later one",
                  {{1, 1, "collectable"}, {2, 3, "collectable"}},
                  2,
                  3,
                  "2003"},
             Case{"a stage that is not there", {{1, 7, "collectable"}}, 1, 7, ""},
         }) {
        Answer answer;
        answer.rewards = c.rewards;
        Loaded(answer);
        const auto found = Controller().GetCollectableReward();
        EXPECT_EQ(found.milestone, c.milestone) << c.name;
        EXPECT_EQ(found.stage, c.stage) << c.name;
        // The reward pointer may be null even when a milestone and stage were found: for {1, 7}
        // the numbers come back as 1 and 7, but there is no stage 7 to point to. Callers have to
        // check the pointer separately from the numbers.
        EXPECT_EQ(found.reward ? found.reward->Amount : "", c.amount) << c.name;
    }
    Answer statuses;
    // Both entries are for milestone 2, so the status depends on which one the scan keeps.
    // Milestone 1 has no entry here and falls back to "missed".
    statuses.rewards = {{2, 1, "collectable"}, {2, 1, "collected"}};
    Loaded(statuses);
    EXPECT_EQ(Controller().GetUserRewardsStatusByMilestone(2), "collected") << "the last entry";
    EXPECT_EQ(Controller().GetUserRewardsStatusByMilestone(1), "missed") << "no entry";
}

// Sends two progress broadcasts and checks the stored value, the event and the log after them. The
// value has to be written by the time the broadcast has been handled, because the test reads it
// back without running further frames itself.
TEST_F(CommunityEventTest, ProgressBroadcastsWriteTheProgressAndRaiseProgressUpdateOnce) {
    Loaded();
    int raised = 0;
    auto subscription = event->ProgressUpdate.SubscribeScoped([&] { ++raised; });
    Broadcast(R"({"event": "progress-update", "progress": 75})");
    EXPECT_EQ(Controller().MilestoneProgress(), 75);
    EXPECT_EQ(raised, 1);
    // A payload without the progress field is still a valid update: it overwrites the 75 with 0
    // instead of keeping it, and it raises the event like the first one.
    Broadcast(R"({"event": "progress-update"})");
    EXPECT_EQ(Controller().MilestoneProgress(), 0) << "absent reads as 0";
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Lines("Community Event - Socket update - progress-update"), 2u);
}

// Covers the ways a payload can fail to be an object: absent, null, an array and a number. Each
// must leave the progress at its loaded 25, raise nothing and write one log line, which makes four
// lines in all.
TEST_F(CommunityEventTest, AMissingOrNonObjectPayloadIsLoggedAndDropped) {
    Loaded();
    int raised = 0;
    auto subscription = event->ProgressUpdate.SubscribeScoped([&] { ++raised; });
    for (const char* message :
         {R"({"type": "community-event"})", R"({"type": "community-event", "payload": null})",
          R"({"type": "community-event", "payload": [1, 2]})",
          R"({"type": "community-event", "payload": 7})"}) {
        // The complete message goes straight to ParseMessage, because here the outer envelope
        // itself is what is malformed.
        event->ParseMessage(json::Value::Parse(message));
    }
    // Twenty seconds is longer than the longest wait a finished milestone can draw, 14 s, so a
    // re-read wrongly scheduled by one of these messages would show in the request count below.
    loop.RunFor(20);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Controller().MilestoneProgress(), 25);
    EXPECT_EQ(Lines("Community Event - Socket update dropped"), 4u);
    EXPECT_EQ(backend->Sent(std::string(Get)), 1u);
}

// For each fixed random value, checks that paid in drops to 0 without waiting for the backend and
// that exactly one new read follows after the drawn delay. Source 13 gives 13 % 10 = 3, hence 5 +
// 3 = 8 seconds.
TEST_F(CommunityEventTest, AFinishedMilestoneZeroesPaidInAtOnceAndReadsAgainAfterTheDrawnSeconds) {
    // Range(5, 15) takes the source modulo 10: 0 is the shortest wait, 9 the longest.
    for (const auto& [source, seconds] :
         std::vector<std::pair<std::uint64_t, int>>{{0, 5}, {9, 14}, {13, 8}}) {
        // Loading again in each round restores a paid-in amount that the broadcast can set to
        // zero. The request count is taken afterwards, so the reads of this and earlier rounds are
        // part of the baseline.
        Loaded();
        const auto gets = backend->Sent(std::string(Get));
        // The delay is drawn while the broadcast is handled, so the fixed source has to be in
        // place only around that call and is removed directly after it.
        platform::engine::Random::SetSource([value = source] { return value; });
        Broadcast(R"({"event": "milestone-finished"})");
        platform::engine::Random::SetSource({});
        EXPECT_EQ(Controller().GetPaidIn(), 0) << source;
        // The two steps bracket the due time: 0.1 s before it the count is unchanged, and 0.1 s
        // after it there is one more. For 8 seconds that means looking at 7.9 and 8.1.
        loop.RunFor(seconds - 0.1);
        EXPECT_EQ(backend->Sent(std::string(Get)), gets) << "not sooner, " << seconds;
        loop.RunFor(0.2);
        EXPECT_EQ(backend->Sent(std::string(Get)), gets + 1) << seconds;
        // Answers the delayed read, so that the next round does not start with this one still
        // open.
        backend->Answer(std::string(Get), Answer{}.Json());
    }
}

// A broadcast schedules its re-read on the controller that was current at that moment. If the
// event is activated anew during the wait, the read must still arrive at the old controller, which
// is why the test keeps it in first and listens to it there.
TEST_F(CommunityEventTest, TheDelayedReadGoesToTheControllerOfTheBroadcast) {
    Loaded();
    const auto first = event->DataController();
    platform::engine::Random::Seed(7);
    Broadcast(R"({"event": "milestone-finished"})");
    Activate(R"({"round": 2})");  // a changed entry: a new controller, which reads at once
    ASSERT_NE(event->DataController(), first);
    // Answers the new controller's own read first. The answer given after the wait then belongs to
    // the delayed read, and the old controller's event tells where it went.
    backend->Answer(std::string(Get), Answer{}.Json());
    int oldReceived = 0;
    auto subscription = first->GetDataReceived.SubscribeScoped([&] { ++oldReceived; });
    // Fifteen seconds covers every possible draw, as the longest is 14, so the test does not
    // depend on what seed 7 produces.
    loop.RunFor(15);
    backend->Answer(std::string(Get), Answer{}.Json());
    EXPECT_EQ(oldReceived, 1);
}

// Moves only the device clock and compares the time left with end minus now. Ten minutes before
// Now gives 3600 + 600 = 4200 seconds; at 90000 the difference would be -86400 and is cut to 0.
TEST_F(CommunityEventTest, TheEndCountdownRunsOnTheDeviceClockAndNeverGoesBelowZero) {
    Answer answer;
    answer.end = Now + 3600;
    Loaded(answer);
    EXPECT_EQ(event->TimeUntilEnd(), std::chrono::seconds(3600));
    for (const auto& [offset, left] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {-600, 4200}, {3599, 1}, {3600, 0}, {90000, 0}}) {
        now = Now + offset;
        EXPECT_EQ(event->TimeUntilEnd(), std::chrono::seconds(left)) << offset;
    }
    // Had the server's difference entered the sum, the result would be off by 500 seconds from the
    // 3600 expected.
    data->SetServerTimeDifference(500);
    now = Now;
    EXPECT_EQ(event->TimeUntilEnd(), std::chrono::seconds(3600))
        << "the server's clock is not read";
}

// Walks one control through choosing, refusing and paying. The step is the 10 from the loaded
// answer; it is also the lower bound, and the calendar balance is the upper one. The balance
// changes between the taps, so the control has to read it at each action and cannot keep a copy
// from its start.
TEST_F(CommunityEventTest, PayInStepsFollowTheCalendarBalance) {
    Loaded();
    auto& control =
        loop.Scenes().ActiveScene().CreateObject("Pay").AddComponent<ParticipationMilestone>();
    loop.RunFrames(2);
    // With 25 in hand the steps 10 and 20 are affordable and 30 is not, so the highest choice is
    // the last full step below the balance, not the balance itself.
    balance = 25;
    EXPECT_EQ(control.Amount(), 10);
    control.IncreaseParticipationAmount();
    EXPECT_EQ(control.Amount(), 20);
    control.IncreaseParticipationAmount();
    EXPECT_EQ(control.Amount(), 20) << "30 is above the balance";
    control.DecreaseParticipationAmount();
    EXPECT_EQ(control.Amount(), 10);
    control.DecreaseParticipationAmount();
    EXPECT_EQ(control.Amount(), 10) << "one step stays";

    // Chooses 20 while the balance still allows it, then lowers the balance to 15. The tap must
    // therefore check again, and it opens the currency shop instead of sending a request that
    // cannot be paid.
    control.IncreaseParticipationAmount();
    balance = 15;
    control.OnTapContribute();
    EXPECT_EQ(currencyShops, 1);
    // These frames give a request time to leave, so that the zero below means none was made and
    // not merely that it was still waiting.
    loop.RunFrames(3);
    EXPECT_EQ(backend->Sent(std::string(Participate)), 0u) << "nothing is sent";

    // The refused tap did not reset the choice: once the balance suffices, the same 20 goes out
    // without choosing again.
    balance = 40;
    control.OnTapContribute();
    loop.RunFrames(3);
    ASSERT_EQ(backend->Sent(std::string(Participate)), 1u);
    EXPECT_NE(LastBody(Participate).find(R"("payIn":20)"), std::string::npos)
        << LastBody(Participate);
    Answer paid;
    // 60 is the earlier 40 plus the 20 just paid. The controller takes this total from the answer,
    // and the control returns to one step when the answer arrives.
    paid.paidIn = 60;
    backend->Answer(std::string(Participate), paid.Json());
    EXPECT_EQ(control.Amount(), 10) << "back to one step";
    EXPECT_EQ(Controller().GetPaidIn(), 60);
}

// The counterpart to the successful pay-in: an error answer must neither reset the chosen 20 nor
// touch the paid-in 40, so the player can tap again with the same amount.
TEST_F(CommunityEventTest, AFailedPayInKeepsTheChosenAmountAndTheData) {
    Loaded();
    auto& control =
        loop.Scenes().ActiveScene().CreateObject("Pay").AddComponent<ParticipationMilestone>();
    loop.RunFrames(2);
    control.IncreaseParticipationAmount();
    control.OnTapContribute();
    backend->Answer(std::string(Participate),
                    R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 500);
    loop.RunFor(10);
    // A failed request may be sent again, so the same error is given for as long as one is in
    // flight. The checks below then look at the final state and not at one between two tries.
    while (backend->InFlight(std::string(Participate))) {
        backend->Answer(std::string(Participate),
                        R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 500);
    }
    EXPECT_EQ(control.Amount(), 20);
    EXPECT_EQ(Controller().GetPaidIn(), 40);
}

// The collect answer carries just the reward statuses and is merged into the loaded data: the
// status changes to "collected" while the paid-in 40, absent from the answer, stays.
TEST_F(CommunityEventTest, ACollectAnswerReplacesOnlyTheRewardStatusesAndAFailureIsRaisedToo) {
    Answer answer;
    answer.rewards = {{1, 2, "collectable"}};
    Loaded(answer);
    int received = 0;
    auto subscription = Controller().CollectDataReceived.SubscribeScoped([&] { ++received; });
    Controller().RequestCollect(1);
    loop.RunFrames(2);
    EXPECT_NE(LastBody(Collect).find(R"("milestone":1)"), std::string::npos) << LastBody(Collect);
    backend->Answer(std::string(Collect),
                    R"({"status": 200, "data": {"UserRewards": [{"Milestone": 1, "RewardStage": 2,
                        "RewardStatus": "collected"}]}})");
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Controller().GetUserRewardsStatusByMilestone(1), "collected");
    EXPECT_EQ(Controller().GetPaidIn(), 40) << "the rest stays";

    // The refused second try raises CollectDataReceived as well, so a listener learns that the
    // request has ended, not that it succeeded. The status from the first answer remains.
    Controller().RequestCollect(1);
    backend->Answer(std::string(Collect),
                    R"({"status": 400, "errors": [{"code": 400, "message": "no"}]})", 400);
    EXPECT_EQ(received, 2);
    EXPECT_EQ(Controller().GetUserRewardsStatusByMilestone(1), "collected");
}

// Runs one card through all the cases in turn, so SetStatus must hide the icon of the previous
// case as well as show the new one.
TEST_F(CommunityEventTest, ACardShowsOneIconForItsStatusAndARunningOneIsMissedAfterTheEnd) {
    Answer answer;
    answer.end = Now + 600;
    Loaded(answer);
    auto& root = loop.Scenes().ActiveScene().CreateObject("Card");
    auto& card = root.AddComponent<Milestone>();
    card.iconCross = &platform::engine::Object::Create("Cross", &root);
    card.iconCheckmark = &platform::engine::Object::Create("Checkmark", &root);
    card.iconLock = &platform::engine::Object::Create("Lock", &root);
    card.iconHourglass = &platform::engine::Object::Create("Hourglass", &root);
    // Joins the names of all active icons. Two icons shown together would give a longer string,
    // such as "CrossLock", and fail the comparison, and no icon gives an empty one, as
    // "collectable" expects.
    const auto shown = [&] {
        std::string icons;
        for (auto* icon : {card.iconCross, card.iconCheckmark, card.iconLock, card.iconHourglass}) {
            icons += icon->ActiveSelf() ? icon->Name() : "";
        }
        return icons;
    };
    struct Case {
        std::string status;
        std::int64_t at;
        std::string icons;
    };
    for (const Case& c : {
             Case{"missed", Now, "Cross"},
             Case{"collected", Now, "Checkmark"},
             Case{"locked", Now, "Lock"},
             Case{"running", Now, "Hourglass"},
             Case{"running", Now + 600, "Cross"},
             Case{"collectable", Now, ""},
         }) {
        // The clock is set before SetStatus because the card looks at the end time when it gets
        // its status: "running" is an hourglass at Now but a cross at Now + 600, where the time
        // left is exactly 0.
        now = c.at;
        card.SetStatus(c.status);
        EXPECT_EQ(shown(), c.icons) << c.status << " at " << c.at - Now;
    }
}

TEST(CommunityEventCards, TheWindowShowsPreviousCurrentAndNext) {
    using Card = MainView::Card;
    struct Case {
        int active, count;
        MainView::Cards cards;
    };
    // At the edges the missing neighbour is an empty optional: milestone 1 has no previous card
    // and milestone 5 of 5 no next one. The previous card has an empty status, because the window
    // is given just the active number and the count and cannot know how that milestone ended for
    // the player.
    for (const Case& c : {
             Case{1, 5, {std::nullopt, Card{1, "running"}, Card{2, "locked"}}},
             Case{3, 5, {Card{2, ""}, Card{3, "running"}, Card{4, "locked"}}},
             Case{5, 5, {Card{4, ""}, Card{5, "running"}, std::nullopt}},
         }) {
        EXPECT_EQ(MainView::CardWindow(c.active, c.count), c.cards) << c.active;
    }
}

// Stages 1 to 3 have a look of their own. The neighbours 0 and 4 test both ends of that range and
// get no badge, no text and plain white, so an unexpected stage still yields a usable colour.
TEST(CommunityEventCollectLook, EachStageHasItsBadgeTextAndColour) {
    struct Case {
        int stage;
        std::string badge, key;
        int r, g, b;
    };
    for (const Case& c : {
             Case{1, "communityevent/images/ico_bronze", "bronze_reward", 209, 133, 88},
             Case{2, "communityevent/images/ico_silver", "silver_reward", 161, 173, 180},
             Case{3, "communityevent/images/ico_gold", "gold_reward", 234, 189, 70},
             Case{0, "", "", 255, 255, 255},
             Case{4, "", "", 255, 255, 255},
         }) {
        const auto look = CommunityEventCollectPopup::LookOf(c.stage);
        EXPECT_EQ(look.badge, c.badge) << c.stage;
        EXPECT_EQ(look.textKey, c.key) << c.stage;
        // Colour channels are fractions from 0 to 1, so they are scaled to the table's 0 to 255.
        // The comparison allows for the rounding of, for example, 209 / 255 * 255.
        EXPECT_NEAR(look.color.r * 255, c.r, 1e-6) << c.stage;
        EXPECT_NEAR(look.color.g * 255, c.g, 1e-6) << c.stage;
        EXPECT_NEAR(look.color.b * 255, c.b, 1e-6) << c.stage;
        EXPECT_EQ(look.color.a, 1) << c.stage;
    }
}

// The type is matched without regard to case and the theme is appended after a dash. The
// calendar's currency is spelled differently in the picture's name, "dbcurrency" for
// "dbccurrency", so the type cannot simply be pasted into the path.
TEST(CommunityEventCurrency, ThePictureNamesTheCurrencyAndTheCalendarsTheme) {
    for (const auto& [type, picture] : std::vector<std::pair<std::string, std::string>>{
             {"dbccurrency", "rewards/dbcurrency-egypt"},
             {"DbcCurrency", "rewards/dbcurrency-egypt"},
             {"Jokers", "rewards/jokers-egypt"},
         }) {
        EXPECT_EQ(Stage::CurrencyPicture(type, "egypt"), picture) << type;
    }
}

// The line is empty until data has been loaded, so it can be asked for at any time after the event
// exists. Afterwards it combines the progress, the stage reached, the amount paid in and the time
// left.
TEST_F(CommunityEventTest, ThePlayerLineSumsUpTheEvent) {
    EXPECT_EQ(CommunityEventLine::Text(*event), "");
    Answer answer;
    // The extra 30 seconds check the rounding: the rest is shown as days, hours and minutes, and
    // the seconds are dropped, giving "2 d 03:00" and not 03:01.
    answer.end = Now + 2 * 86400 + 3 * 3600 + 30;
    Loaded(answer);
    EXPECT_EQ(CommunityEventLine::Text(*event),
              "Community event: 1 250/5 000 | milestone 1 bronze reached | paid in 40 | ends in "
              "2 d 03:00");
    Answer none;
    // Stage 0 means that no stage has been reached yet, and an end one second in the past replaces
    // the countdown with "event over".
    none.stage = 0;
    none.end = Now - 1;
    Loaded(none);
    EXPECT_EQ(CommunityEventLine::Text(*event),
              "Community event: 1 250/5 000 | milestone 1 no stage reached | paid in 40 | event "
              "over");
}

}  // namespace
}  // namespace communitytest
