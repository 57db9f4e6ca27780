// The gem race's views on the manual clock: the view each status and game message leaves
// shown (a PREPARING game 30 s ahead shows "Start" and "Play" within one message), the reward
// view's texts, counts and its one collect, the header's gem count and countdown, the tab
// teaser's countdown and place, and the player-view texts they raise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/diamondbash/DiamondBashFixture.h"
#include "features/competitions/diamondbash/TabTeaser.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace diamondbashtest {
namespace {

using DiamondBash::RewardView;
using DiamondBash::TabTeaser;

// The constructor opens the teaser, so each test begins with its views in place. The tests then
// feed service messages through Receive, move the manual clock with Advance and read back the
// shown view, the texts and the number of commands sent. Nothing moves between two Advance calls
// unless a message or a frame causes it, which is why the exact seconds can be compared.
class DiamondBashTeaserTest : public DiamondBashFixture {
protected:
    DiamondBashTeaserTest() { OpenTeaser(); }

    // A text that is not set reads as empty, so the comparison fails with a message instead of a
    // crash.
    std::string Written(const foundation::SkinableText* text) const {
        return text ? text->GetText() : std::string();
    }
};

TEST_F(DiamondBashTeaserTest, EachStatusAndGameMessageShowsItsView) {
    EXPECT_EQ(ShownView(), "Prepare");
    // Opening the teaser has asked for the info exactly once, before any message came.
    EXPECT_EQ(Commands("info"), 1u);
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    EXPECT_EQ(ShownView(), "Prepare");
    Receive(competitiontest::StatusMessage(wire::UserStatus::MATCHING));
    EXPECT_EQ(ShownView(), "Queued");

    // A game 30 s ahead: "Start", then within the same message "Play" with the racers on the
    // gems of their progress.
    competitiontest::Game game;
    game.status = wire::GameStatus::PREPARING;
    // The time left runs to the end of the game, not to its start: 95 s ahead gives 01:35 although
    // the race starts in 30 s.
    game.start = At(30);
    game.end = At(95);
    game.teams = {{{.id = "me", .progress = "0", .index = "0", .coins = "0"}},
                  {{.id = "bot", .progress = "21", .index = "1"}}};
    Receive(competitiontest::GameMessage(game));
    EXPECT_EQ(ShownView(), "Play");
    ASSERT_EQ(track->AllRacers().size(), 2u);
    // 21 % of 30 gems is 6.3, which is gem 6.
    EXPECT_EQ(RacerOf("bot")->TrackIndex(), 6);
    EXPECT_EQ(RacerOf("bot")->Position(), GemPlace(6));
    // Guards the access to the last but one line below. Both lines come from a single message, so
    // the order in the list is the only trace of "Start".
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "Start | 0 gems | 01:35 left");
    EXPECT_EQ(shown.back(), "Play | 0 gems | 01:35 left");

    // The status that follows the game message must not switch away from the view already shown.
    Receive(competitiontest::StatusMessage(wire::UserStatus::RUNNING));
    EXPECT_EQ(ShownView(), "Play");
    // A finished game clears the track and leaves the view.
    game.status = wire::GameStatus::FINISHED;
    Receive(competitiontest::GameMessage(game));
    EXPECT_TRUE(track->AllRacers().empty());
    EXPECT_EQ(track->UserRacer(), nullptr);
    EXPECT_EQ(ShownView(), "Play");
    // PENDING without a reward keeps the view; with one it shows the reward.
    Receive(competitiontest::StatusMessage(wire::UserStatus::PENDING));
    EXPECT_EQ(ShownView(), "Play");
    EXPECT_FALSE(event->HasUserNotification());
    // The fields are the reward, the place and the gems, as the summary line below shows them.
    Receive(competitiontest::StatusMessage(wire::UserStatus::PENDING,
                                           competitiontest::RoundResult{"1250000", "2", "12"}));
    EXPECT_EQ(ShownView(), "Reward");
    EXPECT_TRUE(event->HasUserNotification());
    EXPECT_EQ(shown.back(), "place 2 | 12 gems | 1 250 000");
    // UNKNOWN after a reward closes the circle: the notification goes and the view is the first
    // one again.
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    EXPECT_FALSE(event->HasUserNotification());
    EXPECT_EQ(ShownView(), "Prepare");
}

TEST_F(DiamondBashTeaserTest, TheRewardViewCountsGemsIntoChipsAndCollectsOnce) {
    struct Case {
        const char* reward;
        std::int64_t amount;
        bool shortForm;
    };
    // The short form begins at exactly 1 000 000 000, and one chip less is still written in full.
    // A reward that is not a number counts as 0.
    const std::vector<Case> cases = {
        {"2500000000", 2'500'000'000, true},
        {"1000000000", 1'000'000'000, true},
        {"999999999", 999'999'999, false},
        {"many", 0, false},
    };
    for (const Case& c : cases) {
        Receive(competitiontest::StatusMessage(
            wire::UserStatus::PENDING, competitiontest::RoundResult{c.reward, "3", "12", "1"}));
        EXPECT_EQ(Written(reward->rankTxt.Get()), "3");
        // The first 17 characters are the place and the gems. The amount behind them differs from
        // case to case and is checked on its own text.
        EXPECT_EQ(reward->Summary().substr(0, 17), "place 3 | 12 gems");
        EXPECT_EQ(Written(reward->overtakenTxt.Get()), "1");
        // Long enough for the count to end: the gems have run down to 0 while the chips have
        // reached the full amount.
        Advance(3.1);
        EXPECT_EQ(Written(reward->rewardAmount.Get()),
                  core::l10n::CoreExtensionMethods::ToChipString(c.amount, false, c.shortForm))
            << c.reward;
        EXPECT_EQ(Written(reward->totalGemsTxt.Get()), "0") << c.reward;
    }

    // The second tap finds the button already used, so only one command goes out.
    reward->OnTapCollect();
    reward->OnTapCollect();
    EXPECT_EQ(Commands("collect"), 1u);
    // The next result enables the button again.
    Receive(competitiontest::StatusMessage(wire::UserStatus::PENDING,
                                           competitiontest::RoundResult{"100", "1"}));
    reward->OnTapCollect();
    EXPECT_EQ(Commands("collect"), 2u);
}

TEST_F(DiamondBashTeaserTest, TheHeaderCountsToTheLastTotalAndDownToTheRaceEnd) {
    std::vector<std::int32_t> counted;
    subscriptions.push_back(header->GemsShown.SubscribeScoped(
        [&counted](std::int32_t total) { counted.push_back(total); }));
    // The totals come faster than the count settles. Each one is still raised once and in order,
    // with no values in between, and the text ends at the last.
    header->UpdateTotalGems(3);
    Advance(0.1);
    header->UpdateTotalGems(5);
    Advance(0.1);
    header->UpdateTotalGems(9);
    Advance(0.6);
    EXPECT_EQ(header->gemsAmount->GetText(), "9");
    EXPECT_EQ(counted, (std::vector<std::int32_t>{3, 5, 9}));

    competitiontest::User me{.id = "me", .progress = "0", .index = "0"};
    auto game = Running({me});
    // 65 s ahead reads 01:05 and 5 s later 01:00. Another 60.5 s make 65.5, just past the end, so
    // the time stops at 00:00 and the header hides.
    game.end = At(65);
    Receive(competitiontest::GameMessage(game));
    EXPECT_TRUE(header->Visibility());
    EXPECT_EQ(header->remainingTime->GetText(), "01:05");
    Advance(5);
    EXPECT_EQ(header->remainingTime->GetText(), "01:00");
    Advance(60.5);
    EXPECT_EQ(header->remainingTime->GetText(), "00:00");
    EXPECT_FALSE(header->Visibility());
}

TEST_F(DiamondBashTeaserTest, TheTabCountsDownThenShowsThePlace) {
    Object& root = Rect("Tab", &SceneRoot());
    auto& tab = root.AddComponent<TabTeaser>();
    // The parts that the content would normally supply are set by hand, all of them before
    // Initialize.
    tab.badge = &Object::Create("Badge", &root);
    tab.roundContent = &Object::Create("Round", &root);
    tab.rewardContent = &Object::Create("Rank", &root);
    tab.roundTimeTxt = &Text("Time", root);
    tab.gemAmount = &Text("Gems", root);
    tab.userRank = &Text("Place", root);
    Object& bar = Object::Create("Bar", &root);
    tab.customProgressBar = &bar.AddComponent<DiamondBash::ProgressBar>();
    auto tabTeaser = event->CreateTeaser(core::feature::TeaserType::Tab,
                                         std::string(DiamondBash::Event::TabTeaserAddress));
    tab.Initialize(*tabTeaser);
    // After one frame without a game the round part must be hidden.
    loop.RunFrame();
    EXPECT_FALSE(tab.roundContent->ActiveSelf());

    competitiontest::User me{.id = "me", .place = "2", .progress = "0", .index = "0", .coins = "4"};
    auto game = Running({me});
    game.end = At(65);
    Receive(competitiontest::GameMessage(game));
    EXPECT_TRUE(tab.roundContent->ActiveSelf());
    EXPECT_TRUE(tab.badge->ActiveSelf());
    EXPECT_EQ(tab.roundTimeTxt->GetText(), "01:05");
    // The competitors of the first message come after its end time: the next second's tick.
    EXPECT_FALSE(bar.ActiveSelf());
    Advance(1);
    EXPECT_EQ(tab.roundTimeTxt->GetText(), "01:04");
    EXPECT_EQ(tab.gemAmount->GetText(), "4");
    EXPECT_TRUE(bar.ActiveSelf());
    // 30 s have passed since the message, which leaves 35 of the 65.
    Advance(29);
    EXPECT_EQ(tab.roundTimeTxt->GetText(), "00:35");

    // The result arrives while the countdown still has 35 s to go. The tab holds the place back
    // until the countdown has ended.
    Receive(competitiontest::StatusMessage(wire::UserStatus::PENDING,
                                           competitiontest::RoundResult{"5000", "2", "4"}));
    // 65.2 s after the game message the countdown is over but the half second is not; the next
    // step reaches 65.8 and passes it.
    Advance(35.2);
    EXPECT_EQ(tab.roundTimeTxt->GetText(), "00:00");
    EXPECT_FALSE(tab.rewardContent->ActiveSelf()) << "the place comes half a second later";
    Advance(0.6);
    EXPECT_TRUE(tab.rewardContent->ActiveSelf());
    EXPECT_EQ(tab.userRank->GetText(), "2");
    EXPECT_FALSE(tab.roundContent->ActiveSelf());

    // Once collect was sent (and the result answered) the place goes.
    reward->OnTapCollect();
    // The tap alone hides the place, before the service has answered.
    EXPECT_FALSE(tab.rewardContent->ActiveSelf());
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    // Longer than the half second delay, so a place still waiting to be shown would appear here.
    Advance(0.6);
    EXPECT_FALSE(tab.rewardContent->ActiveSelf());
    EXPECT_FALSE(tab.badge->ActiveSelf());
}

}  // namespace
}  // namespace diamondbashtest
