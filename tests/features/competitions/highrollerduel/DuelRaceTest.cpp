// The duel's race on the manual clock: chips per progress, a jump that lets the missing chips
// fall one after the other and a stack that never shrinks, the leader's particles, the timer
// and the lights by the minutes left and the lead, the result plate and the avatars' plates.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "features/competitions/highrollerduel/DuelFixture.h"
#include "platform/engine/Transform.h"

namespace dueltest {
namespace {

using HighrollerDuel::ChipsStack;
using Direction = HighrollerDuel::LightsController::Direction;

// All six pairs fit 1 + 0.22 x progress rounded to a whole number: 2 gives 1.44 and so 1 chip, 7
// gives 2.54 and so 3, 100 gives exactly 23. Progress 0 is still worth one chip, so a stack is not
// empty at the start.
TEST(DuelChips, ChipsPerProgressRoundHalfToEven) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{0, 1},    {9, 3}, {50, 12},
                                                                      {100, 23}, {2, 1}, {7, 3}};
    for (const auto& [progress, chips] : cases) {
        EXPECT_EQ(ChipsStack::CalculateChipsAmount(progress), chips) << progress;
    }
}

// Each test starts with an open teaser, feeds it game messages through Receive and moves the clock
// by hand with Advance, then reads the state of the track, the timer, the lights and the plate.
class DuelRaceTest : public DuelFixture {
protected:
    DuelRaceTest() {
        OpenTeaser();
        // The event belongs to the class and not to one stack, so a chip landing on either stack
        // is counted. The jump test keeps the opponent at one chip, which makes the count the
        // player's alone.
        landed = ChipsStack::OnChipsAdded.SubscribeScoped([this] { ++chipsLanded; });
    }

    ChipsStack& Mine() const { return *track->playerStack; }
    ChipsStack& Theirs() const { return *track->opponentStack; }
    // In (-180, 180].
    static double Rotation(HighrollerDuel::DuelLight* light) {
        // fmod keeps the sign and leaves z between -360 and 360, so one correction by a full turn
        // is enough: 340 becomes -20 and -200 becomes 160.
        const double z = std::fmod(light->GetObject().GetTransform().LocalEulerAngles().z, 360.0);
        return z > 180 ? z - 360 : (z <= -180 ? z + 360 : z);
    }

    int chipsLanded = 0;
    // Kept as a member because the handler captures this: the subscription must not outlive the
    // fixture. Declared after the counter, it is also destroyed before it.
    platform::engine::Subscription landed;
};

TEST_F(DuelRaceTest, AJumpLetsTheMissingChipsFallOneAfterTheOtherAndTheStackNeverShrinks) {
    Receive(Game(wire::GameStatus::RUNNING, 0, 0));
    ASSERT_TRUE(track->IsPlayersReady());
    EXPECT_EQ(Mine().Amount(), 1);
    Receive(Game(wire::GameStatus::RUNNING, 100, 0));
    EXPECT_EQ(Mine().Amount(), 23) << "every chip is made at once";
    // The k-th chip lands 0.4 s after k x 0.15 s.
    Advance(0.45);
    // k counts from zero: the first chip lands at 0.40 s and the second at 0.55 s, so 0.45 s lies
    // between them.
    EXPECT_EQ(chipsLanded, 1);
    Advance(0.15);
    EXPECT_EQ(chipsLanded, 2);
    // Going from 1 to 23 chips leaves 22 to fall. The last has k = 21 and lands at 21 x 0.15 + 0.4
    // = 3.55 s; the clock now stands at 3.60 s.
    Advance(0.15 * 20);
    EXPECT_EQ(chipsLanded, 22);
    const auto& top = Mine().Chips().back();
    // Chips lie 10 apart from a base of -100, so the 23rd, with index 22, comes to rest at 120.
    EXPECT_EQ(platform::ui::EnsureRect(*top.Get()).AnchoredPosition().y, -100 + 22 * 10);

    // Progress 50 is worth 12 chips, so 40 alone would be worth far fewer than the 23 already
    // there.
    Receive(Game(wire::GameStatus::RUNNING, 40, 0));
    loop.RunFrame();
    EXPECT_EQ(Mine().Amount(), 23) << "a falling progress keeps the chips";
    EXPECT_EQ(Theirs().Amount(), 1);
}

TEST_F(DuelRaceTest, TheLeadersParticlesGrowWithTheStack) {
    struct Case {
        int progress;
        std::int32_t chips;
        double rate;
    };
    // 1, 5 and 7 chips.
    for (const Case& c : {Case{0, 1, 4}, Case{18, 5, 8}, Case{27, 7, 10}}) {
        ChipsStack& stack = Mine();
        stack.Initialize(c.progress);
        stack.SetParticlesVisibility(true);
        EXPECT_EQ(stack.Amount(), c.chips);
        EXPECT_EQ(stack.ParticleRate(), c.rate) << c.chips;
    }
    Mine().Full();
    Mine().SetParticlesVisibility(true);
    EXPECT_NEAR(Mine().ParticleShape().y, 2.4, 1e-9);
    // Sibling indices count from 0, so the last child has ChildCount() - 1 and the particles sit
    // directly before it.
    EXPECT_EQ(Mine().particles->SiblingIndex(), Mine().GetObject().ChildCount() - 2)
        << "under the newest chip";

    // Both in first place: both stacks sparkle; then only the leader's.
    competitiontest::Game tie;
    tie.status = wire::GameStatus::RUNNING;
    tie.start = At(-10);
    tie.end = At(120);
    // The places are given as text and are set to "1" for both teams, matching their equal
    // progress.
    tie.teams = {{{.id = "me", .place = "1", .progress = "30"}},
                 {{.id = "rival", .place = "1", .progress = "30", .index = "1"}}};
    Receive(competitiontest::GameMessage(tie));
    EXPECT_TRUE(Mine().ParticlesVisibility());
    EXPECT_TRUE(Theirs().ParticlesVisibility());
    Receive(Game(wire::GameStatus::RUNNING, 20, 30));
    EXPECT_FALSE(Mine().ParticlesVisibility());
    EXPECT_TRUE(Theirs().ParticlesVisibility());
    EXPECT_EQ(track->playerAvatar->rankImage->Address(), "highrollerduel/Images/duels/rank_2");
    EXPECT_EQ(track->opponentAvatar->background->Address(),
              "highrollerduel/Images/duels/uf_duell_player1_avatar");
}

TEST_F(DuelRaceTest, TheLightsSwingInTheSecondToLastMinuteAndPointAtTheLeaderInTheLast) {
    // The fourth argument is the number of seconds left, here 150.
    Receive(Game(wire::GameStatus::RUNNING, 10, 5, 150));
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_FALSE(lights->GetObject().ActiveSelf()) << "2:30 left";
    EXPECT_FALSE(timer->remainingTime->GetObject().ActiveSelf());

    Advance(60);  // 1:30 left
    EXPECT_TRUE(lights->GetObject().ActiveSelf());
    EXPECT_TRUE(lights->middle->Swing());
    EXPECT_TRUE(lights->left->Fading());
    EXPECT_EQ(timer->remainingTime->GetText(), "01:30");
    const double before = Rotation(lights->left.Get());
    Advance(0.5);
    EXPECT_NE(Rotation(lights->left.Get()), before) << "swinging";
    EXPECT_LE(std::abs(Rotation(lights->left.Get())), 20.0 + 1e-9);

    // 150 - 60 - 0.5 - 31 leaves 58.5 s, just inside the last minute, where swinging gives way to
    // pointing.
    Advance(31);  // 0:59 left, the player leads
    EXPECT_EQ(lights->CurrentDirection(), Direction::Left);
    EXPECT_FALSE(lights->middle->Swing());
    // Slightly more than the one second a turn takes, so the angles and positions read next are
    // final.
    Advance(1.05);
    EXPECT_NEAR(Rotation(lights->right.Get()), -20, 1e-6);
    EXPECT_NEAR(platform::ui::EnsureRect(lights->right->GetObject()).AnchoredPosition().x, 68,
                1e-6);

    // The lead changes: they turn within a second.
    Receive(Game(wire::GameStatus::RUNNING, 10, 50, 57.9));
    EXPECT_EQ(lights->CurrentDirection(), Direction::Right);
    Advance(1.05);
    // The mirror image of the earlier check: the left light now holds 20 degrees at -68, where the
    // right one held -20 at 68.
    EXPECT_NEAR(Rotation(lights->left.Get()), 20, 1e-6);
    EXPECT_NEAR(platform::ui::EnsureRect(lights->left->GetObject()).AnchoredPosition().x, -68,
                1e-6);
}

// The whole text must be a number: "2nd" gives 0 just as "first" does, and 0 still selects an
// image and shows the plate.
TEST_F(DuelRaceTest, TheResultPlateReadsTheRankAsAPlainNumber) {
    for (const auto& [text, rank] :
         std::vector<std::pair<std::string, int>>{{"1", 1}, {"2", 2}, {"first", 0}, {"2nd", 0}}) {
        Receive(Game(wire::GameStatus::RUNNING, 10, 5));
        track->GameFinished(text);
        EXPECT_EQ(result->ShownRank(), rank) << text;
        EXPECT_EQ(result->rankImage->Address(),
                  "highrollerduel/Images/win_duels/vxq_rank" + std::to_string(rank));
        EXPECT_TRUE(result->GetObject().ActiveSelf());
        // The timer reads zero once the game is finished, however much time the last message had
        // left.
        EXPECT_EQ(timer->remainingTime->GetText(), "00:00");
    }
    track->ClearRace();
    EXPECT_FALSE(result->GetObject().ActiveSelf());
    EXPECT_EQ(track->Visibility(), 0);
}

}  // namespace
}  // namespace dueltest
