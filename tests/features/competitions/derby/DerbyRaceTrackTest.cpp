// The derby's track on the manual clock at 60 frames per second: a horse's motion (the
// acceleration per frame, braking before the target, the stop distance, never backwards), the
// pivot's angle along the oval, the colours and templates in the order competitors come, the
// finish test, and the step-reward walk (laid ahead, flown to rest when reached, straight to
// rest when first reported behind, one hidden object without a reward, a progress that is no
// number, more reached rewards than rest positions).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "features/competitions/derby/DerbyFixture.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace derbytest {
namespace {

using features::competitions::Competition2Shared::GameStepReward;
using features::competitions::Competition2Shared::Player;
using features::competitions::Competition2Shared::PlayerPtr;
using features::competitions::Competition2Shared::StepRewards;

PlayerPtr Competitor(const std::string& id, float progress) {
    auto player = std::make_shared<Player>(id);
    player->ProgressPercent = progress;
    return player;
}

GameStepReward Step(const std::string& progress, bool withReward = true) {
    GameStepReward step;
    step.Progress = progress;
    step.HasReward = withReward;
    step.Reward = {"SecondaryCurrency", "", "1", "100"};
    return step;
}

class DerbyRaceTrackTest : public DerbyFixture {
protected:
    DerbyRaceTrackTest() : track(BuildTrack()) { track.Initialize(*event->Service()); }

    Derby::Racer& Spawn(const PlayerPtr& player) {
        track.OnSpawnPlayer(player);
        return *track.Racers().back();
    }

    Derby::AdditionalReward* RewardAt(const std::string& progress) const {
        for (auto* reward : track.AdditionalRewards()) {
            if (reward->Progress() == progress) {
                return reward;
            }
        }
        return nullptr;
    }

    Derby::RaceTrack& track;
};

TEST_F(DerbyRaceTrackTest, AHorseAcceleratesPerFrameAndBrakesInTheLastStretch) {
    auto player = Competitor("me", 0.40f);
    auto& horse = Spawn(player);
    EXPECT_FLOAT_EQ(horse.Progress(), 0.40f);
    player->ProgressPercent = 0.50f;

    loop.RunFrames(60);
    // 0.001 more speed each frame: 0.06 after a second, and the distance its sum over 60.
    EXPECT_NEAR(horse.Speed(), 0.06, 1e-9);
    EXPECT_NEAR(horse.Progress(), 0.40 + 0.001 * (60 * 61 / 2) / 60.0, 1e-6);

    // Once there it rests at most Acceleration short of the target and never beyond it.
    double last = horse.Progress();
    for (int frame = 0; frame < 600; ++frame) {
        loop.RunFrame();
        EXPECT_GE(horse.Progress(), last);
        last = horse.Progress();
    }
    EXPECT_EQ(horse.Speed(), 0);
    EXPECT_LE(horse.Progress(), 0.50);
    EXPECT_GT(horse.Progress(), 0.50 - Derby::Racer::Acceleration);
}

TEST_F(DerbyRaceTrackTest, TwoHundredthsBeforeTheTargetAtSpeedPointTwoItMovesAtAboutPointOneThree) {
    auto player = Competitor("me", 0);
    auto& horse = Spawn(player);
    player->ProgressPercent = 1;
    loop.RunFrames(199);
    ASSERT_NEAR(horse.Speed(), 0.199, 1e-9);
    player->ProgressPercent = static_cast<float>(horse.Progress() + 0.02);
    const double before = horse.Progress();
    const double distance = player->ProgressPercent - before;
    loop.RunFrame();
    EXPECT_NEAR(horse.Speed(), 0.2, 1e-9);
    // In proportion to the distance left: 0.02 / 0.03 x 0.2 per second.
    EXPECT_NEAR((horse.Progress() - before) * 60, distance / 0.03 * 0.2, 1e-4);
    EXPECT_NEAR((horse.Progress() - before) * 60, 0.1333, 1e-3);
}

TEST_F(DerbyRaceTrackTest, AHorseCloseBehindOrAheadOfItsCompetitorStays) {
    struct Case {
        const char* name;
        float start;
        float target;
    };
    for (const Case& c : {Case{"0.0005 behind", 0.6f, 0.6005f}, Case{"ahead", 0.6f, 0.3f}}) {
        auto player = Competitor(std::string("p-") + c.name, c.start);
        auto& horse = Spawn(player);
        player->ProgressPercent = c.target;
        loop.RunFrames(30);
        EXPECT_FLOAT_EQ(horse.Progress(), c.start) << c.name;
        EXPECT_EQ(horse.Speed(), 0) << c.name;
    }
}

TEST_F(DerbyRaceTrackTest, ThePivotTurnsTowardsAPointOnTheTracksAxis) {
    struct Case {
        double progress, x, y, angle;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0},           // the point straight below: (0, -30)
        {-0.1, 0, 0, 0},        // before the start the first point stays
        {0.5, -100, -355, 90},  // at the far end, the point to the right
        {0.75, 0, -100, 0},     // half way back the point lies at -192.5, below
        {1, 100, -30, 270},     // at the finish, the point to the left
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Derby::Racer::RotationAngle(c.progress, c.x, c.y), c.angle, 1e-9)
            << c.progress << " at " << c.x << ", " << c.y;
    }
}

TEST_F(DerbyRaceTrackTest, TheUserRidesBlueTheOthersTakeTheFreeColoursInTurnThenBlue) {
    for (const char* id : {"b1", "me", "b2", "b3", "b4"}) {
        Spawn(Competitor(id, 0));
    }
    std::vector<std::string> looks;
    for (auto* horse : track.Racers()) {
        const auto children = horse->GetObject().Children();
        looks.push_back(horse->GetObject().Name() + ":" + Derby::ColorName(horse->Color()) + ":" +
                        children.front()->Name());
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"b1:yellow:Yellow", "me:blue:BlueActive",
                                               "b2:purple:Purple", "b3:pink:Pink",
                                               "b4:blue:BlueDefault"}));
    EXPECT_EQ(track.UserRacer()->Player()->UserId, "me");
    // The user's horse is drawn over the others that came before and after it.
    EXPECT_EQ(track.lane->Children().back()->Name(), "me");
    EXPECT_TRUE(DerbyLogged("new racer added:b4"));
}

TEST_F(DerbyRaceTrackTest, AnyHorseAtRestBeyondTheMarkCountsAsFinished) {
    auto leader = Competitor("b1", 0.98f);
    Spawn(leader);
    Spawn(Competitor("me", 0.5f));
    int reached = 0;
    auto subscription = track.PlayerReachedPosition.SubscribeScoped([&reached] { ++reached; });
    loop.RunFrame();
    // At rest short of the mark.
    EXPECT_FALSE(track.IsPlayerInFinishedPos());
    leader->ProgressPercent = 0.995f;
    loop.RunFrames(2);
    EXPECT_FALSE(track.IsPlayerInFinishedPos()) << "still moving";
    loop.RunFrames(120);
    EXPECT_TRUE(track.IsPlayerInFinishedPos());
    EXPECT_GT(reached, 1) << "raised on every such frame";
    EXPECT_EQ(track.Racers().front()->Player()->UserId, "b1");
}

TEST_F(DerbyRaceTrackTest, StepRewardsAreLaidAheadAndFlyToRestOnceReached) {
    auto player = Competitor("me", 0.20f);
    Spawn(player);
    track.OnRewardsUpdated({Step("25"), Step("50"), Step("75")});
    loop.RunFrame();
    // Only the next one ahead lies on the path, with its punch.
    ASSERT_EQ(track.AdditionalRewards().size(), 1u);
    auto* first = RewardAt("25");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().Parent(), track.lane.Get());
    EXPECT_NEAR(first->GetObject().GetTransform().LocalPosition().x, 250, 1e-6);

    player->ProgressPercent = 0.30f;
    loop.RunFor(3);
    ASSERT_EQ(track.AdditionalRewards().size(), 2u);
    EXPECT_TRUE(first->IsCollected());
    EXPECT_EQ(first->GetObject().Parent(), track.collectTransforms[0].Get());
    EXPECT_NEAR(first->GetObject().GetTransform().LocalPosition().x, 0, 1e-6) << "flown to rest";
    auto* second = RewardAt("50");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsCollected());
    EXPECT_NEAR(second->GetObject().GetTransform().LocalPosition().x, 500, 1e-6);
    EXPECT_EQ(RewardAt("75"), nullptr);
}

TEST_F(DerbyRaceTrackTest, ARewardFirstReportedBehindTheHorseLandsAtRestAtOnce) {
    Spawn(Competitor("me", 0.30f));
    track.OnRewardsUpdated({Step("25"), Step("abc")});
    loop.RunFrame();
    // "abc" is no number: 0, reached.
    for (const auto& [progress, rest] : {std::pair{"25", 0}, std::pair{"abc", 1}}) {
        auto* reward = RewardAt(progress);
        ASSERT_NE(reward, nullptr) << progress;
        EXPECT_TRUE(reward->IsCollected()) << progress;
        EXPECT_EQ(reward->GetObject().Parent(), track.collectTransforms[rest].Get()) << progress;
        EXPECT_FALSE(platform::tween::Tweens::IsTweening(reward->GetObject().GetTransform()))
            << progress;
    }
}

TEST_F(DerbyRaceTrackTest, ARewardWithoutARewardGetsOneHiddenObject) {
    Spawn(Competitor("me", 0.10f));
    track.OnRewardsUpdated({Step("50", false)});
    loop.RunFrames(10);
    ASSERT_EQ(track.AdditionalRewards().size(), 1u);
    EXPECT_FALSE(track.AdditionalRewards()[0]->GetObject().ActiveSelf());
}

TEST_F(DerbyRaceTrackTest, AReachedRewardWithoutARestPositionStaysOnThePathAndTheRaceGoesOn) {
    auto player = Competitor("me", 0.05f);
    auto& horse = Spawn(player);
    track.OnRewardsUpdated({Step("10"), Step("20"), Step("30")});
    player->ProgressPercent = 0.6f;
    loop.RunFor(5);
    ASSERT_EQ(track.AdditionalRewards().size(), 3u);
    auto* third = RewardAt("30");
    EXPECT_TRUE(third->IsCollected());
    EXPECT_EQ(third->GetObject().Parent(), track.lane.Get());
    EXPECT_NEAR(third->GetObject().GetTransform().LocalPosition().x, 300, 1e-6);
    EXPECT_EQ(RewardAt("20")->GetObject().Parent(), track.collectTransforms[1].Get());
    EXPECT_GT(horse.Progress(), 0.59);
    EXPECT_TRUE(DerbyLogged("Step reward 30 has no rest position 2"));
}

TEST_F(DerbyRaceTrackTest, ClearRaceKeepsTheStepRewardListButDestroysItsObjects) {
    Spawn(Competitor("me", 0.30f));
    track.OnRewardsUpdated({Step("25")});
    loop.RunFrame();
    track.ClearRace();
    loop.RunFrame();
    EXPECT_TRUE(track.Racers().empty());
    EXPECT_TRUE(track.AdditionalRewards().empty());
    EXPECT_TRUE(track.lane->Children().empty());
    ASSERT_TRUE(track.StepRewards().has_value());
    EXPECT_EQ(track.StepRewards()->size(), 1u);
    EXPECT_FALSE(track.placeDisplay->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace derbytest
