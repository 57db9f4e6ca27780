// The derby's game teaser as a state table on the manual clock: the statuses and game messages
// the service reports, the view each leaves shown and the commands sent. The finish with the
// user's horse still running (at rest beyond the mark, or 5 s), with no horses, PENDING before
// FINISHED, UNKNOWN during the finish, the wager against the wallet, the score in chips or
// trophies, and the countdown's fixed steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/competitions/derby/DerbyFixture.h"
#include "foundation/assets/TextIcons.h"

namespace derbytest {
namespace {

const std::string Info = R"(42["command",{"type":"info"}])";
const std::string Collect = R"(42["command",{"type":"collect"}])";
// Sent compares these texts exactly, so key order and spacing count. The two bets differ only in
// their data: empty for the wager, "free" without one.
const std::string BetWager = R"(42["command",{"type":"bet","data":""}])";
const std::string BetFree = R"(42["command",{"type":"bet","data":"free"}])";
const std::string Cancel = R"(42["command",{"type":"cancel"}])";

// The amount travels as text. The default "0" stands for a round without a wager, which makes the
// score count trophies instead of chips.
std::string Status(wire::UserStatus status, const std::string& amount = "0") {
    return competitiontest::StatusMessage(status, std::nullopt, {}, amount);
}

std::string Pending(const std::string& place) {
    return competitiontest::StatusMessage(
        wire::UserStatus::PENDING, competitiontest::RoundResult{.reward = "25000", .place = place},
        {"25", "75"});
}

// Each test gets a new teaser that is already connected and still shows the connecting view.
class DerbyTeaserTest : public DerbyFixture {
protected:
    DerbyTeaserTest() { BuildTeaser(); }

    // A running race of the user and three bots at those percents.
    void Race(const std::vector<std::string>& progress) {
        // The status goes first, then the game that brings the horses. A horse starts at the
        // progress first reported and runs towards later ones, so these percents are starting
        // places: after "90" a finish at "100" leaves a tenth of the track to run.
        Receive(Status(wire::UserStatus::RUNNING));
        Receive(Game(wire::GameStatus::RUNNING, progress));
    }
};

TEST_F(DerbyTeaserTest, FromTheEntryThroughTheRaceToTheCollect) {
    EXPECT_EQ(Shown(), "connecting");
    EXPECT_EQ(Sent(Info), 1u);
    // More than the 25000 asked for, so the wager button must not be greyed and the tap must send
    // the bet.
    data->User().SetWalletChips(30000);

    Receive(Status(wire::UserStatus::UNKNOWN, "25000"));
    EXPECT_EQ(Shown(), "opt-in");
    EXPECT_FALSE(teaser->optInView->wagerGreyOutButton->ActiveSelf());
    teaser->optInView->OnTapWager();
    EXPECT_EQ(Sent(BetWager), 1u);

    Receive(Status(wire::UserStatus::PAID, "25000"));
    EXPECT_EQ(Shown(), "paid");
    EXPECT_TRUE(teaser->paidView->getWagerBack->ActiveSelf());
    teaser->paidView->OnTapCancel();
    EXPECT_EQ(Sent(Cancel), 1u);

    Receive(Status(wire::UserStatus::MATCHING, "25000"));
    EXPECT_EQ(Shown(), "matching");
    EXPECT_FALSE(teaser->metaView->ActiveSelf());

    Race({"90", "80", "75", "70"});
    // During the race no view of the group is up; the track and the score are what the player
    // sees.
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(teaser->metaView->ActiveSelf());
    EXPECT_EQ(teaser->raceTrack->Racers().size(), 4u);

    // The leaderboard opens only over no other view, and a second tap closes it.
    teaser->OnTapLeaderBoard();
    EXPECT_EQ(Shown(), "leaderboard");
    teaser->OnTapLeaderBoard();
    // Closing is not checked at once but after a second, which gives the leaderboard time to go.
    loop.RunFor(1);
    EXPECT_EQ(Shown(), "");

    Receive(Game(wire::GameStatus::FINISHED, {"100", "90", "80", "70"}));
    EXPECT_TRUE(teaser->IsWaitingForFinish());
    teaser->OnTapLeaderBoard();
    EXPECT_EQ(Shown(), "") << "ignored while the finish is awaited";
    // The limit lies below the 5 s after which the finish would come anyway, so this passes only
    // if the horse's arrival at the line ended the wait.
    ASSERT_TRUE(loop.RunUntil([&] { return Shown() == "finish"; }, 4.9))
        << "the user's horse rested at the line before 5 s";
    EXPECT_FALSE(teaser->IsWaitingForFinish());
    EXPECT_EQ(teaser->finishView->placeIcon->Address(), "derby/game/game_ui/vxq_rank1");
    // The two waits enclose the 5 s limit: no collect after 4.9 s, exactly one after 5.1 s.
    loop.RunFor(4.9);
    EXPECT_EQ(Sent(Collect), 0u);
    loop.RunFor(0.2);
    EXPECT_EQ(Sent(Collect), 1u) << "without a result the teaser collects 5 s after the finish";
    EXPECT_EQ(Shown(), "");
}

TEST_F(DerbyTeaserTest, TheFinishWaitsAtMostFiveSecondsForAHorseAtTheLine) {
    Race({"0", "0"});
    // At 40 percent the user's horse rests far from the line and never raises the arrival, so only
    // the timer can bring the finish. With the bot at 30 the user is still first.
    Receive(Game(wire::GameStatus::FINISHED, {"40", "30"}));
    loop.RunFor(4.9);
    EXPECT_EQ(Shown(), "");
    loop.RunFor(0.2);
    EXPECT_EQ(Shown(), "finish");
    // The subscription went with the timer: a horse arriving later finishes nothing again.
    const auto finishes = std::count(shown.begin(), shown.end(), std::string("finish place 1"));
    EXPECT_EQ(finishes, 1);
    // Raised by hand to act as a late arrival. The count must stay at one, or the finish would be
    // shown and timed a second time.
    teaser->raceTrack->PlayerReachedPosition.Raise();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("finish place 1")), 1);
}

TEST_F(DerbyTeaserTest, WithoutHorsesTheFinishShowsAtOnceWithoutAPlace) {
    // No status or race comes before this message, so the track is empty and there is no horse to
    // wait for or to take a place from.
    Receive(Game(wire::GameStatus::FINISHED, {}));
    EXPECT_EQ(Shown(), "finish");
    EXPECT_FALSE(teaser->finishView->placeIcon->GetObject().ActiveSelf());
    loop.RunFor(5.1);
    EXPECT_EQ(Sent(Collect), 1u);
}

TEST_F(DerbyTeaserTest, APendingResultOpensTheWinSceneTwoSecondsAfterTheFinish) {
    Race({"99", "50"});
    Receive(Pending("2"));
    // With horses on the track the result is held back until the finish has been shown, although
    // the score is hidden at once.
    EXPECT_TRUE(teaser->HasPendingWinScene());
    EXPECT_FALSE(teaser->metaView->ActiveSelf());
    Receive(Game(wire::GameStatus::FINISHED, {"100", "60"}));
    ASSERT_TRUE(loop.RunUntil([&] { return Shown() == "finish"; }, 5));
    // Encloses the 2 s between finish and win scene: still pending after 1.9 s, opened by 2.1 s.
    // That is earlier than the 5 s after which a finish without a result would collect by itself.
    loop.RunFor(1.9);
    EXPECT_TRUE(teaser->HasPendingWinScene());
    loop.RunFor(0.2);
    EXPECT_FALSE(teaser->HasPendingWinScene());
    EXPECT_EQ(shown.back(), "win scene");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Sent(Collect), 0u) << "the win scene collects";
}

TEST_F(DerbyTeaserTest, APendingResultWithAnEmptyTrackOpensTheWinSceneAtOnce) {
    // The same message as in the test before, but without a race there is no finish to wait for,
    // so nothing is left pending.
    Receive(Pending("1"));
    EXPECT_FALSE(teaser->HasPendingWinScene());
    EXPECT_EQ(shown.back(), "win scene");
}

TEST_F(DerbyTeaserTest, UnknownWhileTheFinishIsAwaitedOrShownOnlyLogs) {
    Race({"10", "0"});
    // The horse stops at 50 percent, so the finish stays awaited for the full 5 s and the first
    // UNKNOWN falls inside that time.
    Receive(Game(wire::GameStatus::FINISHED, {"50", "0"}));
    ASSERT_TRUE(teaser->IsWaitingForFinish());
    Receive(Status(wire::UserStatus::UNKNOWN));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(teaser->raceTrack->Racers().size(), 2u) << "the race stays";
    // Long enough for the finish to appear by its timer, yet short of the further 5 s after which
    // the teaser collects and the view goes. The second UNKNOWN therefore meets the finish on
    // screen.
    loop.RunFor(5.1);
    Receive(Status(wire::UserStatus::UNKNOWN));
    EXPECT_EQ(Shown(), "finish");
    EXPECT_TRUE(DerbyLogged("Prevent Unknown state while finish is not displayed yet"));
}

TEST_F(DerbyTeaserTest, AWagerAboveTheWalletGreysItsButtonAndSendsNothing) {
    struct Case {
        std::int64_t chips;
        bool greyed;
        std::size_t wagerBets;
    };
    // The two sides of the limit: 499 chips cannot cover a wager of 500, while exactly 500 can and
    // sends one bet.
    for (const Case& c : {Case{499, true, 0}, Case{500, false, 1}}) {
        data->User().SetWalletChips(c.chips);
        // Leaves the opt-in view first, so that the UNKNOWN after it enters the view anew with the
        // wallet just set.
        Receive(Status(wire::UserStatus::MATCHING, "500"));
        Receive(Status(wire::UserStatus::UNKNOWN, "500"));
        ASSERT_EQ(Shown(), "opt-in");
        EXPECT_EQ(teaser->optInView->wagerGreyOutButton->ActiveSelf(), c.greyed) << c.chips;
        // Only the start of the label is compared, so what follows the amount is free to change.
        EXPECT_EQ(teaser->optInView->wagerAmountLabel->GetText().find("<nobr>500</nobr>"), 0u);
        const auto before = Sent(BetWager);
        teaser->optInView->OnTapWager();
        EXPECT_EQ(Sent(BetWager) - before, c.wagerBets) << c.chips;
    }
    teaser->optInView->OnTapFree();
    EXPECT_EQ(Sent(BetFree), 1u);
}

TEST_F(DerbyTeaserTest, TheScoreIsTheUsersChipsWithAWagerElseTheRacesTrophies) {
    const std::string trophy = foundation::TextIcons::Trophy();
    // Without a wager: the "SecondaryCurrency" step rewards the race offers, reached or not.
    Receive(Status(wire::UserStatus::RUNNING, "0"));
    // The first two steps offer 300 and 900 of "SecondaryCurrency". The third is a copy of the
    // first turned into chips and must be left out: 300 + 900 = 1200, where counting it would give
    // 1500.
    features::competitions::Competition2Shared::StepRewards steps(3);
    steps[0].Progress = "25";
    steps[0].HasReward = true;
    steps[0].Reward = {"SecondaryCurrency", "", "1", "300"};
    steps[1] = steps[0];
    steps[1].Reward.Value = "900";
    steps[2] = steps[0];
    steps[2].Reward.Type = "chips";
    EXPECT_EQ(Derby::GameTeaser::GetAllTrophies(&steps), 1200);
    EXPECT_EQ(Derby::GameTeaser::GetAllTrophies(nullptr), 0);
    teaser->UpdateRewardAmount(steps);
    EXPECT_EQ(teaser->scoreLabel->GetText(), "<nobr>1200</nobr> " + trophy);

    // With a wager: the user's reward, and no text change without a user competitor.
    Receive(Status(wire::UserStatus::RUNNING, "500"));
    // The same steps no longer set the score once there is a wager. As no competitor for the user
    // has come yet, the earlier text has to stay.
    teaser->UpdateRewardAmount(steps);
    EXPECT_EQ(teaser->scoreLabel->GetText(), "<nobr>1200</nobr> " + trophy);
    competitiontest::Game game;
    game.teams = {{{.id = "me", .reward = "17000"}}};
    Receive(competitiontest::GameMessage(game));
    // The user's own reward now sets the score. Its five digits are grouped as "17 000", while the
    // four of 1200 above are not.
    EXPECT_EQ(teaser->scoreLabel->GetText().find("<nobr>17 000</nobr> "), 0u);
}

TEST_F(DerbyTeaserTest, TheCountdownRunsItsOwnThreePointOneSeconds) {
    Race({"10"});
    // Preparing clears the horses of the race before. The 30 passed in does not stretch the
    // countdown, which is over by 3.2 s.
    teaser->OnGamePreparing(30);
    EXPECT_TRUE(teaser->raceTrack->Racers().empty());
    auto& countdown = *teaser->countdownView;
    struct Step {
        double at;
        bool ready, go, shown;
    };
    // The times lie just beside the changes: ready gives way to go between 2.05 and 2.15 s, and
    // the view closes between 3.05 and 3.2 s. In the last row go is still true because the label's
    // own flag stays set when its view is hidden.
    const std::vector<Step> steps = {{0.05, true, false, true}, {1.05, true, false, true},
                                     {2.05, true, false, true}, {2.15, false, true, true},
                                     {3.05, false, true, true}, {3.2, false, true, false}};
    double now = 0;
    for (const Step& s : steps) {
        // The table holds times since the start while RunFor takes a span, so the second row runs
        // 1.05 - 0.05 = 1 s.
        loop.RunFor(s.at - now);
        now = s.at;
        EXPECT_EQ(countdown.readyLabel->ActiveSelf(), s.ready) << s.at;
        EXPECT_EQ(countdown.goLabel->ActiveSelf(), s.go) << s.at;
        EXPECT_EQ(countdown.IsActive(), s.shown) << s.at;
    }
}

TEST_F(DerbyTeaserTest, DestroyingTheTeaserClosesAndResetsTheService) {
    Race({"10", "20"});
    // From here on the teaser pointer must not be used. The checks read only the service, which is
    // reached through the event and outlives the teaser.
    Object::DestroyImmediate(teaser->GetObject());
    auto* service = event->Service();
    EXPECT_TRUE(service->Players().empty());
    // An empty callback tests as false. Had one stayed set, the next message could call into the
    // destroyed teaser.
    EXPECT_FALSE(service->GameUpdated);
    EXPECT_FALSE(service->AdditionalRewardsUpdated);
    EXPECT_FALSE(service->NewPlayerAdded);
}

}  // namespace
}  // namespace derbytest
