// The gem race's track on the manual clock: progress to gem index in single precision, paths
// on the two-sided loop, the gem bar, server delays, a gem's states and its "Respawn" action,
// the coin-state rules, and the racers' contacts: the taker's reach, the one reach per gem for
// the whole track, one collision per contact and a freeze that only its freezer sets off.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/competitions/diamondbash/DiamondBashFixture.h"
#include "foundation/extensions/DelayedActions.h"

namespace diamondbashtest {
namespace {

using DiamondBash::Event;
using DiamondBash::Gem;
using DiamondBash::ProgressConvertType;
using DiamondBash::Racer;
using DiamondBash::RaceTrack;
using features::competitions::Competition2Shared::CoinState;
using features::competitions::Competition2Shared::Player;

// The progress the service makes of a whole percent.
float ProgressOf(int percent) {
    // The product is kept in single precision on purpose of the cases below: 10 gives a little
    // less than 0.1f, so 20 gems come to just under 2. Dividing by 100 would give 0.1f itself and
    // Floor would return 2 instead of 1.
    return static_cast<float>(percent) * 0.01f;
}

// A missing path and an empty one both become an empty list; where the difference matters the test
// asks has_value().
std::vector<int> Indexes(const std::optional<std::vector<Gem*>>& path) {
    std::vector<int> indexes;
    for (auto* gem : path.value_or(std::vector<Gem*>{})) {
        indexes.push_back(gem->Index());
    }
    return indexes;
}

// Both ends are included, and a first above last gives an empty list.
std::vector<int> Span(int first, int last) {
    std::vector<int> span;
    for (int i = first; i <= last; ++i) {
        span.push_back(i);
    }
    return span;
}

class RaceTrackTest : public DiamondBashFixture {
protected:
    // The play view shown: gems keep their timers only while it is.
    RaceTrackTest() {
        OpenTeaser();
        // The status handler is called directly, without a message, so the play view is up while
        // the track holds no racers yet.
        teaser->OnStatusRunning();
        loop.RunFrame();
    }

    bool Logged(const std::string& text) const {
        return std::any_of(
            gemLog.lines.begin(), gemLog.lines.end(),
            [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(RaceTrackTest, ProgressBecomesAGemIndexInSinglePrecision) {
    struct Case {
        std::size_t gems;
        ProgressConvertType convert;
        int percent;
        int expected;
    };
    // A full progress gives 30, one past the last gem; ProgressToIndex does not limit it. Placing
    // a racer does, as the last test shows.
    const std::vector<Case> cases = {
        {20, ProgressConvertType::Floor, 10, 1},  // 1.9999998
        {20, ProgressConvertType::Ceil, 10, 2},
        {30, ProgressConvertType::Round, 25, 8},   // 7.5, halves to even
        {30, ProgressConvertType::Round, 75, 22},  // 22.5
        {30, ProgressConvertType::Floor, 100, 30},
    };
    for (const Case& c : cases) {
        // The conversion needs just the number of gems, so a bare track with a resized list is
        // enough.
        Object& object = Object::Create("Track");
        auto& bare = object.AddComponent<RaceTrack>();
        bare.gems.resize(c.gems);
        bare.convertProgress = c.convert;
        EXPECT_EQ(bare.ProgressToIndex(ProgressOf(c.percent)), c.expected)
            << c.gems << " gems, " << c.percent << " %";
        Object::DestroyImmediate(object);
    }
}

TEST_F(RaceTrackTest, PathsRunTheLoopForwardAndNeverBack) {
    struct Case {
        int start;
        int end;
        std::vector<int> expected;
    };
    // From 20 to 5 the path runs through 29 and on from 0, whereas 8 to 5 would be a step back and
    // gives nothing. Ends outside the track are cut to it: 35 stops at 29 and -3 starts at 0.
    auto over = Span(20, 29);
    const auto left = Span(0, 5);
    over.insert(over.end(), left.begin(), left.end());
    const std::vector<Case> cases = {
        {12, 18, Span(12, 18)}, {20, 5, over},       {8, 5, {}},
        {12, 35, Span(12, 29)}, {-3, 2, Span(0, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Indexes(track->GetPath(c.start, c.end)), c.expected)
            << c.start << " -> " << c.end;
    }

    Object& object = Object::Create("Empty");
    auto& empty = object.AddComponent<RaceTrack>();
    // Without gems there is no path at all, which differs from the empty path of a step back. The
    // log shows the end already cut from 3 to 0.
    EXPECT_FALSE(empty.GetPath(0, 3).has_value());
    EXPECT_TRUE(Logged("RaceTrack: index out range (start=0) (end=0) - Range [0..0]"));
}

TEST_F(RaceTrackTest, TheGemBarHasFiveImages) {
    Object& object = Object::Create("Bar");
    auto& bar = object.AddComponent<DiamondBash::ProgressBar>();
    auto& image = object.AddComponent<foundation::SkinableImage>();
    bar.barImage = &image;
    bar.progressPrefixAddress = "gems";
    // The pairs sit on both sides of each limit: the image changes at 3, 10, 30 and 100 coins, and
    // the limit itself belongs to the higher image.
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "gems/bar0"},   {3, "gems/bar25"},  {9, "gems/bar25"},  {10, "gems/bar50"},
        {29, "gems/bar50"}, {30, "gems/bar75"}, {99, "gems/bar75"}, {100, "gems/bar100"}};
    for (const auto& [coins, address] : cases) {
        bar.UpdateProgress(coins);
        EXPECT_EQ(image.Address(), address) << coins;
    }
}

TEST_F(RaceTrackTest, ServerDelaysAreWholeSecondsRoundedDown) {
    const std::int64_t now = Now * 1000;
    EXPECT_EQ(Event::GetServerDelay(now + 90'400), 90);
    // Rounding goes down and not towards zero: 400 ms in the past is -1, so a time just missed
    // differs from one due now.
    EXPECT_EQ(Event::GetServerDelay(now - 400), -1);
    EXPECT_EQ(Event::GetServerDelay(now), 0);
}

TEST_F(RaceTrackTest, GemsLieWhereTheContentPutThemAndAreHiddenAfterSetUp) {
    EXPECT_EQ(GemAt(0).TrackPosition(), GemPlace(0));
    EXPECT_EQ(GemAt(20).TrackPosition(), GemPlace(20));
    EXPECT_EQ(GemAt(7).GetObject().Name(), "GEM [7]");
    // Being set up does not show a gem; that takes a spawn or a game message.
    for (int i = 0; i < Gems; ++i) {
        EXPECT_FALSE(GemAt(i).Spawned()) << i;
    }
}

TEST_F(RaceTrackTest, ACollectedGemReturnsAnimatedTwoSecondsAfterItsTime) {
    Gem& gem = GemAt(3);
    gem.SpawnGem(0);
    // Due back at 5 + 2 = 7 s. The checks fall at 6.9 s, still hidden, and at 7.05 s, shown with
    // the animation under way; 0.6 s later it has ended at full alpha and scale.
    gem.CollectGem(5);
    EXPECT_TRUE(Logged("Collect 3 -> respawnTime: 5 / Owner: "));
    EXPECT_FALSE(gem.Spawned());
    EXPECT_TRUE(gem.Collected());
    Advance(3);
    gem.SpawnGem(0);
    EXPECT_FALSE(gem.Spawned()) << "a spawn while the respawn is pending does nothing";
    Advance(3.9);
    EXPECT_FALSE(gem.Spawned());
    Advance(0.15);
    ASSERT_TRUE(gem.Spawned());
    EXPECT_FALSE(gem.Collected());
    EXPECT_LT(gem.CGroup()->Alpha(), 1.0) << "the spawn animation runs";
    Advance(0.6);
    EXPECT_DOUBLE_EQ(gem.CGroup()->Alpha(), 1.0);
    EXPECT_EQ(gem.Animated()->GetTransform().LocalScale().x, 1.0);

    // Without a pending respawn a spawn shows a collected gem at once, without animation.
    gem.CollectGem(0);
    EXPECT_FALSE(gem.WillRespawn());
    gem.SpawnGem(0);
    EXPECT_TRUE(gem.Spawned());
    EXPECT_DOUBLE_EQ(gem.CGroup()->Alpha(), 1.0);
}

TEST_F(RaceTrackTest, ClearCancelsAPendingRespawn) {
    Gem& gem = GemAt(4);
    gem.CollectGem(1);
    // Proves that an action was waiting, otherwise the hidden gem at the end would say nothing
    // about Clear.
    EXPECT_TRUE(foundation::ExtensionMethods::HasDelayedActionWithId(gem, Gem::RespawnActionId));
    gem.Clear();
    // The gem would have returned after 1 + 2 = 3 s, so 4 s go past that moment.
    Advance(4);
    EXPECT_FALSE(gem.Spawned());
    EXPECT_FALSE(gem.Collected());
}

TEST_F(RaceTrackTest, CoinStatesChangeGemsByTheirRules) {
    auto me = std::make_shared<Player>("me");
    // Index 0 makes this the player's own racer, and a coin state marks a gem only when its user
    // index is the same "0".
    me->Index = 0;
    track->AddPlayer(me);
    ASSERT_TRUE(track->UserRacer());
    const auto future = std::stoll(At(5));
    // Two seconds back, as long as the delay a gem keeps after its time, so the gem is due.
    const auto past = std::stoll(At(-2));
    struct Case {
        const char* name;
        bool spawned;
        bool collected;
        bool reached;
        std::int64_t endTime;
        const char* userIndex;
        bool spawnedAfter;
        bool collectedAfter;
        bool markedAfter;
    };
    // A hidden gem that is due appears. With its time still ahead, a hidden gem counts as
    // collected, and so does a shown one that a racer has reached. A shown gem nobody has reached
    // stays, marked if the player took it.
    const std::vector<Case> cases = {
        {"due on a hidden gem", false, false, false, past, "1", true, false, false},
        {"collected, waiting", false, true, false, future, "1", false, true, false},
        {"hidden, taken", false, false, false, future, "1", false, true, false},
        {"a racer on it", true, false, true, future, "1", false, true, false},
        {"shown, the player's", true, false, false, future, "0", true, false, true},
        {"shown, another's", true, false, false, future, "2", true, false, false},
    };
    for (const Case& c : cases) {
        Gem& gem = GemAt(10);
        // The cases share one gem, so Clear drops the state and any respawn left by the case
        // before; the setters must come after it.
        gem.Clear();
        gem.SetSpawned(c.spawned);
        gem.SetCollected(c.collected);
        gem.SetReached(c.reached);
        track->UpdateGem(&gem, CoinState{10, c.endTime, c.userIndex});
        EXPECT_EQ(gem.Spawned(), c.spawnedAfter) << c.name;
        EXPECT_EQ(gem.Collected(), c.collectedAfter) << c.name;
        EXPECT_EQ(gem.Marked(), c.markedAfter) << c.name;
        // The taker is stored in each case, also when the gem is only due to appear.
        EXPECT_EQ(gem.UserIndex(), c.userIndex) << c.name;
    }
    // A state for an index outside the track comes with no gem and must be ignored.
    track->UpdateGem(nullptr, CoinState{99, future, "0"});
}

TEST_F(RaceTrackTest, OnlyTheTakersArrivalMakesAGemDisappearUntilItsReturn) {
    competitiontest::User me{.id = "me", .progress = "0", .index = "0"};
    competitiontest::User bot{.id = "bot", .progress = "0", .index = "1"};
    // The first message puts the racers on their gems and shows the gems; later ones make the
    // racers run, so the take has to come in a second message.
    Receive(competitiontest::GameMessage(Running({me, bot})));
    ASSERT_EQ(track->AllRacers().size(), 2u);
    EXPECT_TRUE(GemAt(3).Spawned());

    // The bot takes gem 3 until 4 s from now and runs there (11 % is gem 3); the player's own
    // take of gem 6 shows marked.
    auto coins = Take(3, "1", AfterStart(4));
    // The place in the list is the gem's index, so seven entries are needed to reach gem 6.
    coins.resize(7);
    coins[6] = {"0", std::to_string(AfterStart(8))};
    bot.progress = "11";
    Receive(competitiontest::GameMessage(Running({me, bot}, coins)));
    EXPECT_TRUE(GemAt(3).Spawned()) << "shown until the taker arrives";
    EXPECT_TRUE(GemAt(6).Marked());
    Advance(1.2);
    EXPECT_EQ(RacerOf("bot")->TrackIndex(), 3);
    EXPECT_FALSE(GemAt(3).Spawned());
    EXPECT_TRUE(GemAt(3).Collected());
    EXPECT_TRUE(GemAt(6).Marked()) << "another's racer passing does not take it";

    // Back two seconds after its time: the arrival's whole seconds to it (4) and 2 more.
    Advance(4.5);
    // 5.7 s after the message the gem is still away; at 7.2 s it is back.
    EXPECT_FALSE(GemAt(3).Spawned());
    Advance(1.5);
    EXPECT_TRUE(GemAt(3).Spawned());
}

TEST_F(RaceTrackTest, AReachIsHandledOncePerGemForTheWholeTrack) {
    std::vector<std::pair<std::string, std::string>> collisions;
    // The event is for all racers, not for one, so each call notes both ids in the order given.
    subscriptions.push_back(Racer::OnCollide.SubscribeScoped([&collisions](Racer& a, Racer& b) {
        collisions.emplace_back(a.Data()->UserId, b.Data()->UserId);
    }));
    // Half of the track away on gem 15, so the player takes no part in the contacts of the other
    // two.
    competitiontest::User me{.id = "me", .progress = "50", .index = "0"};
    competitiontest::User one{.id = "one", .progress = "0", .index = "1"};
    competitiontest::User two{.id = "two", .progress = "0", .index = "2"};
    Receive(competitiontest::GameMessage(Running({me, one, two})));
    // The other two start on the same gem, so contacts from placing them must not mix with those
    // of the run.
    collisions.clear();

    // Both run together to gem 3, which the second took: the first reached it last, so the
    // second's arrival is ignored and the gem stays.
    one.progress = "11";
    two.progress = "11";
    Receive(competitiontest::GameMessage(Running({me, one, two}, Take(3, "2", AfterStart(9)))));
    Advance(1.2);
    // The last reached gem is kept once for the track and not per racer, so the second arrival at
    // gem 3 looks like a repeat.
    EXPECT_EQ(track->LastReached(), 3);
    EXPECT_TRUE(GemAt(3).Spawned());
    // A contact is raised once from each side, hence two entries with the ids swapped, and none is
    // added for the rest of the shared run.
    EXPECT_EQ(collisions,
              (std::vector<std::pair<std::string, std::string>>{{"one", "two"}, {"two", "one"}}))
        << "one collision per contact while they run together";

    // The next game message finds a racer on it: collected.
    Receive(competitiontest::GameMessage(Running({me, one, two}, Take(3, "2", AfterStart(9)))));
    // This is the rule for a shown gem with a racer on it; the arrival itself is not needed any
    // more.
    EXPECT_FALSE(GemAt(3).Spawned());
    EXPECT_TRUE(GemAt(3).Collected());
}

TEST_F(RaceTrackTest, AFrozenRacerSleepsOnlyWhenItsFreezerRunsIntoIt) {
    const std::string until = std::to_string(AfterStart(9));
    competitiontest::User me{.id = "me", .progress = "0", .index = "0"};
    competitiontest::User three{.id = "three", .progress = "0", .index = "3"};
    // 14 % of 30 gems is 4.2, so it stands on gem 4, in the way of anyone running from 0 to 6.
    // frozenBy holds the index of the freezer, not its id.
    competitiontest::User frozen{
        .id = "frozen", .progress = "14", .index = "1", .endTime = until, .frozenBy = "3"};
    Receive(competitiontest::GameMessage(Running({me, three, frozen})));
    ASSERT_EQ(RacerOf("frozen")->TrackIndex(), 4);

    // The player runs past it: a contact, but not the freezer's.
    me.progress = "21";
    Receive(competitiontest::GameMessage(Running({me, three, frozen})));
    // Enough time for the whole run to gem 6, so the contact at gem 4 has already happened when
    // the state is read.
    Advance(2.2);
    EXPECT_EQ(RacerOf("me")->TrackIndex(), 6);
    EXPECT_FALSE(RacerOf("frozen")->IsOverTaken());

    // Player 3 runs past it: asleep until its end time.
    three.progress = "21";
    Receive(competitiontest::GameMessage(Running({me, three, frozen})));
    Advance(2.2);
    EXPECT_TRUE(RacerOf("frozen")->IsOverTaken());
    // The clock is now at 7.4 s, before the end time of 9; the next step takes it to 9.9, past it.
    Advance(3);
    EXPECT_TRUE(RacerOf("frozen")->IsOverTaken());
    Advance(2.5);
    EXPECT_FALSE(RacerOf("frozen")->IsOverTaken());

    // Frozen again, it wakes as soon as it moves itself.
    frozen.endTime = std::to_string(AfterStart(20));
    three.progress = "0";
    Receive(competitiontest::GameMessage(Running({me, three, frozen})));
    // The freezer is set down one gem before the frozen racer and the check is called directly, so
    // no run is needed to bring them together.
    RacerOf("three")->Place(GemPlace(3));
    track->CheckOverTaken(*RacerOf("three"), *RacerOf("frozen"));
    ASSERT_TRUE(RacerOf("frozen")->IsOverTaken());
    // 27 % is 8.1, so the racer has to run from gem 4 to gem 8. It is awake right after the
    // message, before the clock moves.
    frozen.progress = "27";
    Receive(competitiontest::GameMessage(Running({me, three, frozen})));
    EXPECT_FALSE(RacerOf("frozen")->IsOverTaken());
}

TEST_F(RaceTrackTest, AFullProgressPutsANewRacerOnTheLastGem) {
    competitiontest::User done{.id = "done", .progress = "100", .index = "1"};
    // The racer is new, so it is placed and does not run. Its index would be 30 and is limited to
    // 29, the last gem.
    Receive(competitiontest::GameMessage(Running({done})));
    ASSERT_TRUE(RacerOf("done"));
    EXPECT_EQ(RacerOf("done")->TrackIndex(), Gems - 1);
    EXPECT_EQ(RacerOf("done")->Position(), GemPlace(Gems - 1));
}

}  // namespace
}  // namespace diamondbashtest
