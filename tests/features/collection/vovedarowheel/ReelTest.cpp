/*
 * Tests the spinning reel alone, without the feature or its scenes, on a small wheel built from
 * plain objects, silent one-frame clips and simple curves. Setup gives the reel its prizes and
 * winning index, after which it either spins freely by its speed or makes a committed spin that
 * must stop on the winning field. Spins are tweens, so frames have to be run before an angle,
 * event or sound is checked. Random seeds are fixed where the stopping point varies, which keeps
 * results repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "WheelFixture.h"
#include "core/data/RewardHelper.h"
#include "features/collection/vovedarowheel/Prize.h"
#include "features/collection/vovedarowheel/Reel.h"
#include "foundation/json/JsonMapping.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Material.h"
#include "ui/Jukebox.h"

namespace wheeltest {
namespace {

using VovedaroWheel::Prize;
using VovedaroWheel::Reel;

// Reward i is worth 1000 x (i + 1), so an amount tells which field it was meant for: 8000 belongs
// to index 7.
std::vector<core::data::RewardHelper::Reward> ChipsRewards(int count) {
    std::vector<core::data::RewardHelper::Reward> rewards;
    for (int i = 0; i < count; ++i) {
        rewards.push_back(core::data::RewardHelper::ToReward(
            foundation::json::Parse<core::data::SerializedReward>(Chips(1000 * (i + 1)))));
    }
    return rewards;
}

// Whether a track plays; each clip lasts one frame, so a play is seen in its own frame only.
class ReelTest : public WheelTest {
protected:
    // Builds a new wheel on each call and points the fixture's reel and sound sources at it, so
    // the helpers below work on the latest one. The reel is a child of the wheel object that holds
    // the sounds, which is why tests switch off a finished wheel through the reel's parent.
    Reel& MakeReel(int fields) {
        Object& host = Object::Create("Wheel", root);
        auto& box = host.AddComponent<ui::Jukebox>();
        for (const char* track : {"SpinLoop", "BarrelHit", "SlowDown", "Stop"}) {
            auto& source =
                Object::Create(track, &host).AddComponent<platform::device::AudioSource>();
            source.SetClip(std::make_shared<platform::device::AudioClip>(track, 0.001));
            sources[track] = &source;
        }
        Object& barrel = Object::Create("Reel", &host);
        auto& made = barrel.AddComponent<Reel>();
        made.jukebox = platform::engine::Ref<ui::Jukebox>(box);
        made.realEasing = platform::tween::AnimationCurve::Linear(0, 0, 1, 1);
        made.fakeEasing = platform::tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
        made.reelMaterial = std::make_shared<platform::ui::Material>("Reel");
        for (int i = 0; i < fields; ++i) {
            made.prizes.emplace_back(
                Object::Create("Prize " + std::to_string(i), &barrel).AddComponent<Prize>());
        }
        reel = &made;
        loop.RunFrame();
        return made;
    }
    // Runs until the reel's tween has ended; counts the frames in which each track began.
    void RunSpin() {
        // At least two frames run even if no tween is seen yet, and the limit of 3000 frames keeps
        // a spin that never ends from hanging the test.
        for (int frame = 0; frame < 3000 && (frame < 2 || reel->IsTweening()); ++frame) {
            loop.RunFrame();
            for (auto& [name, source] : sources) {
                if (source->IsPlaying()) {
                    // The counts are not cleared between spins, so within one test they add up. A
                    // track that never played reads as 0.
                    ++plays[name];
                }
            }
        }
    }

    // Null until a wheel has been built.
    Reel* reel = nullptr;
    std::map<std::string, platform::device::AudioSource*> sources;
    std::map<std::string, int> plays;
};

// Ten fields are 36 degrees wide and centred on their angles, so field 1 begins at 18 and field 0
// also owns everything from 342 up. Angles outside one turn are wrapped first: -36 becomes 324,
// field 9, and 792 becomes 72, field 2.
TEST_F(ReelTest, TheGeometryMapsAnglesToFieldsAndTheLastHalfFieldToFieldZero) {
    MakeReel(10);
    const std::vector<std::pair<double, int>> cases = {{0, 0},   {17.9, 0},    {18, 1},  {36, 1},
                                                       {108, 3}, {341.9, 9},   {342, 0}, {359, 0},
                                                       {-36, 9}, {720 + 72, 2}};
    for (const auto& [angle, field] : cases) {
        reel->GetObject().GetTransform().SetLocalEulerAngles({angle, 0, 0});
        EXPECT_EQ(reel->CurrentField(), field) << angle;
        EXPECT_GE(reel->ReelRotation(), 0);
        EXPECT_LT(reel->ReelRotation(), 360);
    }
}

// Speed 15 gives k = 0.6, so 200 degrees take 2 x (1 - 0.16) = 1.68. Speed 40 takes k below zero
// and the result with it, to about -0.138; the table pins that value as it is.
TEST_F(ReelTest, SpinTimeFollowsTheSpeedMap) {
    MakeReel(10);
    // k = 1 - 0.8 v / 30, not clamped; time = target / 100 x (1 - (1 - k)^2).
    const std::vector<std::tuple<double, double, double>> cases = {
        {360, 30, 3.6 * 0.36},
        {360, 0, 3.6},
        {200, 15, 2 * 0.84},
        {100, 40, 1 - (0.8 * 40 / 30.0) * (0.8 * 40 / 30.0)},
    };
    for (const auto& [target, velocity, expected] : cases) {
        EXPECT_NEAR(reel->GetTime(target, velocity), expected, 1e-9) << target << " " << velocity;
    }
}

// Speed 3 turns the reel 216 degrees, 0.6 of a turn, and -3 brings it back to 0. The twenty hand
// turns cover another 140 degrees across several fields, yet they add no knock and no start or
// complete event.
TEST_F(ReelTest, AFreeSpinTurnsItsSpeedsShareOfARotationWithoutKnocksOrReports) {
    MakeReel(10);
    reel->Setup(ChipsRewards(10), 3);
    int starts = 0;
    int completes = 0;
    auto started = reel->SpinStart.SubscribeScoped([&] { ++starts; });
    auto completed = reel->SpinComplete.SubscribeScoped([&] { ++completes; });
    reel->SpinReal(3);
    RunSpin();
    EXPECT_NEAR(reel->ReelRotation(), 216, 1e-6);
    reel->SpinReal(-3);
    RunSpin();
    EXPECT_NEAR(reel->ReelRotation(), 0, 1e-6);
    for (int i = 0; i < 20; ++i) {
        reel->Rotate(7);
        loop.RunFrame();
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(plays["BarrelHit"], 0);
    EXPECT_EQ(plays["SlowDown"], 0);
    EXPECT_FALSE(reel->FakeSpin());
}

TEST_F(ReelTest, ACommittedSpinLandsOnTheWinningFieldWithinItsJitter) {
    struct Case {
        int fields;
        int index;
        float velocity;
        std::uint64_t seed;
        double startAngle;
    };
    const std::vector<Case> cases = {
        {10, 3, 5, 1, 0},   {10, 3, 30, 2, 200},  {10, 3, -12, 3, 50}, {8, 0, 7, 4, 90},
        {8, 7, -30, 5, 10}, {12, 11, 18, 6, 359}, {10, -1, 9, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fields) + " fields, index " + std::to_string(c.index) +
                     ", speed " + std::to_string(c.velocity));
        // Seeding before each spin makes its random offset the same on every run.
        platform::engine::Random::Seed(c.seed);
        Reel& made = MakeReel(c.fields);
        made.GetObject().GetTransform().SetLocalEulerAngles({c.startAngle, 0, 0});
        made.Setup(ChipsRewards(c.fields), c.index);
        const double fieldAngle = 360.0 / c.fields;
        const double start = made.GetObject().GetTransform().LocalEulerAngles().x;
        made.SpinFake(c.velocity);
        RunSpin();
        // The raw angle is used here because it keeps counting past 360; the reel's wrapped
        // rotation would lose the whole turns.
        const double travelled = made.GetObject().GetTransform().LocalEulerAngles().x - start;
        // The least travel is the speed's turns rounded down. At 5 a rotation, speed 12 makes 2.4
        // turns, which counts as two, or 720 degrees. Up to one more turn is then added to reach
        // the field, and the offset may shift either bound by 0.45 of a field.
        const double wholeTurns =
            std::floor(std::abs(c.velocity) / made.speedPerRotation * 360.0 / 360.0) * 360.0;
        EXPECT_EQ(travelled > 0, c.velocity > 0);
        EXPECT_GE(std::abs(travelled), wholeTurns - 0.45 * fieldAngle);
        EXPECT_LT(std::abs(travelled), wholeTurns + 360 + 0.45 * fieldAngle);
        // Adding a turn before the remainder keeps index -1 positive: with ten fields, -36 becomes
        // 324, which is field 9.
        const double target = std::fmod(fieldAngle * c.index + 360.0, 360.0);
        // Folds the difference into -180 to 180, so a stop just short of zero counts as close.
        // Rotation 350 against target 0 gives 890, remainder 170, and so -10.
        double off = std::fmod(made.ReelRotation() - target + 540.0, 360.0) - 180.0;
        EXPECT_LE(std::abs(off), 0.45 * fieldAngle + 1e-6);
        EXPECT_EQ(made.CurrentField(), (c.index + c.fields) % c.fields);
        EXPECT_TRUE(made.FakeSpin());
        // Switches off the whole finished wheel before the next case builds its own.
        made.GetObject().Parent()->SetActive(false);
    }
}

// Index 3 sits at 108 degrees, and 0.45 of a 36 degree field is 16.2 to either side. That is less
// than half a field, so the stop cannot slip into a neighbour.
TEST_F(ReelTest, TenFieldsIndexThreeStopBetween91Point8And124Point2) {
    for (std::uint64_t seed : {11u, 12u, 13u, 14u, 15u}) {
        platform::engine::Random::Seed(seed);
        Reel& made = MakeReel(10);
        made.Setup(ChipsRewards(10), 3);
        made.SpinFake(5);
        RunSpin();
        EXPECT_GE(made.ReelRotation(), 91.8) << seed;
        EXPECT_LE(made.ReelRotation(), 124.2) << seed;
        made.GetObject().Parent()->SetActive(false);
    }
}

TEST_F(ReelTest, ACommittedSpinKnocksOnFieldsAndPlaysSlowDownAtHalfAndStopHalfASecondBefore) {
    MakeReel(10);
    reel->Setup(ChipsRewards(10), 6);
    reel->SpinFake(20);
    const double duration = reel->SpinDuration();
    // Above 1.5 seconds, the halfway point and the point half a second before the end lie more
    // than 0.25 apart, so the two sounds cannot be confused within the 0.05 tolerance.
    ASSERT_GT(duration, 1.5);
    double slowDownAt = -1;
    double stopAt = -1;
    double elapsed = 0;
    int knocks = 0;
    while (elapsed < duration + 0.5) {
        loop.RunFrame();
        elapsed += platform::engine::Time::DeltaTime();
        // A time of -1 means not heard yet, so only the first frame of each sound is recorded.
        if (slowDownAt < 0 && sources["SlowDown"]->IsPlaying()) {
            slowDownAt = elapsed;
        }
        if (stopAt < 0 && sources["Stop"]->IsPlaying()) {
            stopAt = elapsed;
        }
        knocks += sources["BarrelHit"]->IsPlaying() ? 1 : 0;
    }
    EXPECT_NEAR(slowDownAt, duration * 0.5, 0.05);
    EXPECT_NEAR(stopAt, duration - 0.5, 0.05);
    EXPECT_GT(knocks, 10) << "at least one knock a field over a whole turn";
}

// After 8 and then 7 rewards, prize 7 still holds its 8000 from the first round, and the mismatch
// is logged once. The target angle is index times 45 and is not wrapped, so index -1 stays at -45.
TEST_F(ReelTest, SetupLogsACountMismatchAndAShortPoolLeavesTheLastFieldAsItWas) {
    MakeReel(8);
    reel->Setup(ChipsRewards(8), 0);
    reel->Setup(ChipsRewards(7), 0);
    EXPECT_EQ(Lines("The amount of rewards doesn't match the Reel!\nPrizes: 8 | Rewards: 7"), 1u);
    ASSERT_TRUE(reel->prizes[7]->Reward());
    EXPECT_EQ(reel->prizes[7]->Reward()->Amount(), 8000);
    EXPECT_EQ(reel->prizes[6]->Reward()->Amount(), 7000);
    EXPECT_DOUBLE_EQ(reel->TargetAngle(), 0);
    reel->Setup(ChipsRewards(8), -1);
    EXPECT_DOUBLE_EQ(reel->TargetAngle(), -45);
}

TEST_F(ReelTest, SkinSetsTheBarrelsTwoColours) {
    MakeReel(4);
    reel->Skin({1, 0, 0, 1}, {0, 0, 1, 1});
    EXPECT_EQ(reel->reelMaterial->GetColor("_ColorTop"), (platform::engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(reel->reelMaterial->GetColor("_ColorBot"), (platform::engine::Color{0, 0, 1, 1}));
    EXPECT_FALSE(reel->reelMaterial->HasColor("_Color"));
}

// Reported steps have the opposite sign of the turn and take the short way round. The reel goes to
// 10, then 6, then 356: the last move of 350 is really 10 backwards and is reported as +10. The
// entry turn finishes between 1.4 and 1.7 seconds and ends at 356, where it began.
TEST_F(ReelTest, SpinningReportsTheSignedStepAndTheEntryTurnEndsOnItsFrame) {
    MakeReel(10);
    reel->Setup(ChipsRewards(10), 0);
    std::vector<float> steps;
    auto spinning = reel->Spinning.SubscribeScoped([&](float d) { steps.push_back(d); });
    reel->Rotate(10);
    reel->Rotate(-4);
    reel->Rotate(350);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[0], -10, 1e-4);
    EXPECT_NEAR(steps[1], 4, 1e-4);
    EXPECT_NEAR(steps[2], 10, 1e-4);
    auto entry = reel->EntryAnimation();
    loop.RunFor(1.4);
    EXPECT_FALSE(entry.IsCompleted());
    loop.RunFor(0.3);
    EXPECT_TRUE(entry.IsCompleted());
    EXPECT_NEAR(reel->ReelRotation(), 356, 1e-6);
}

}  // namespace
}  // namespace wheeltest
