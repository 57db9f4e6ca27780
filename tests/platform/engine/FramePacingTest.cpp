#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/FramePacing.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "support/CasePrinter.h"

namespace enginetest {
namespace {

using namespace platform::engine;

// A real (not manual) clock whose time only the loop's waits move: the idle waiter records each
// wait (in real seconds) and advances the clock by it times the speed, so pacing is seen
// without sleeping.
class WaitedClock final : public Clock {
public:
    double Now() const override { return now; }
    double Speed() const override { return speed; }
    double now = 100;
    double speed = 1;
};

class Host : public Component {};

Routine WaitSecondsForever(double seconds) {
    for (;;) {
        co_await WaitForSeconds{seconds};
    }
}

Routine WaitFramesForever() {
    for (;;) {
        co_await WaitFrames{1};
    }
}

class FramePacingTest : public ::testing::Test {
protected:
    FramePacingTest() {
        loop.SetIdleWaiter([this](double seconds) {
            waits.push_back(seconds);
            clock.now += seconds * clock.speed;
            if (onWait) {
                onWait();
            }
        });
    }

    // The clock time each of `frames` frames waited before it ran.
    std::vector<double> FrameIntervals(int frames) {
        std::vector<double> intervals;
        for (int i = 0; i < frames; ++i) {
            const double before = clock.now;
            loop.RunFrame();
            intervals.push_back(clock.now - before);
        }
        return intervals;
    }

    WaitedClock clock;
    Loop loop{clock};
    std::vector<double> waits;
    std::function<void()> onWait;
};

constexpr double kTick = 1.0 / 60;
constexpr double kIdle = 0.1;
// An idle wait looks for posted work this often.
constexpr double kSlice = 0.05;
constexpr double kNear = 1e-9;

// The first 29 frames wait one target interval (with the first frame, 30 quiet frames), the
// last 20 of `intervals` the idle interval; between them the wait settles onto the timed waits.
void ExpectIntervals(const std::vector<double>& intervals, double tick, double idle) {
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        if (i < 29) {
            EXPECT_NEAR(intervals[i], tick, kNear) << "frame " << i;
        } else if (i + 20 >= intervals.size()) {
            EXPECT_NEAR(intervals[i], idle, kNear) << "frame " << i;
        }
    }
}

struct PacingCase {
    const char* name;
    int targetRate;
    int idleRate;
    // Run before the frames: a routine, a busy check.
    std::function<void(Loop&)> setUp;
    double idleInterval;  // what a frame waits once quiet
};

using testsupport::PrintTo;

class FramePacingCases : public FramePacingTest,
                         public ::testing::WithParamInterface<PacingCase> {};

TEST_P(FramePacingCases, QuietFramesWaitTheExpectedInterval) {
    const auto& c = GetParam();
    loop.SetTargetFrameRate(c.targetRate);
    FramePacing::SetIdleFrameRate(loop, c.idleRate);
    if (c.setUp) {
        c.setUp(loop);
    }
    const double tick = 1.0 / c.targetRate;
    // The first frame waits nothing (the loop has just started); with it, 30 quiet frames
    // run at the target rate.
    loop.RunFrame();
    ExpectIntervals(FrameIntervals(60), tick, c.idleInterval);
    EXPECT_EQ(FramePacing::Idle(loop), c.idleInterval > tick + kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FramePacingCases,
    ::testing::Values(
        PacingCase{"NoIdleRateKeepsTheTargetRate", 60, 0, nullptr, kTick},
        PacingCase{"IdleRateSlowsQuietFrames", 60, 10, nullptr, kIdle},
        PacingCase{"IdleRateAtTheTargetChangesNothing", 30, 30, nullptr, 1.0 / 30},
        PacingCase{"IdleRateAboveTheTargetChangesNothing", 30, 60, nullptr, 1.0 / 30},
        PacingCase{"ABusyCheckKeepsTheTargetRate", 60, 10,
                   [](Loop& l) { FramePacing::AddBusyCheck(l, [] { return true; }); }, kTick},
        PacingCase{"AnIdleBusyCheckChangesNothing", 60, 10,
                   [](Loop& l) { FramePacing::AddBusyCheck(l, [] { return false; }); }, kIdle},
        PacingCase{"ARoutineWaitingForFramesKeepsTheTargetRate", 60, 10,
                   [](Loop&) {
                       Object::Create("Host").AddComponent<Host>().StartRoutine(
                           WaitFramesForever());
                   },
                   kTick},
        PacingCase{"ATimedWaitDueSoonerWaitsForTheIdleFrame", 60, 10,
                   [](Loop&) {
                       Object::Create("Host").AddComponent<Host>().StartRoutine(
                           WaitSecondsForever(0.05));
                   },
                   kIdle},
        PacingCase{"ATimedWaitDueLaterLeavesTheIdleInterval", 60, 10,
                   [](Loop&) {
                       Object::Create("Host").AddComponent<Host>().StartRoutine(
                           WaitSecondsForever(10));
                   },
                   kIdle}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(FramePacingTest, AFasterClockRunsTheSameFramesInLessRealTime) {
    clock.speed = 4;
    loop.SetTargetFrameRate(60);
    FramePacing::SetIdleFrameRate(loop, 10);
    loop.RunFrame();
    ExpectIntervals(FrameIntervals(60), kTick, kIdle);
    // The waits are real time: a quarter of the clock's, at the target rate and idle alike.
    ASSERT_FALSE(waits.empty());
    EXPECT_NEAR(waits.front(), kTick / 4, kNear);
    EXPECT_NEAR(waits.back(), kSlice / 4, kNear);
}

TEST_F(FramePacingTest, AnIdleWaitGoesBySlices) {
    FramePacing::SetIdleFrameRate(loop, 10);
    FrameIntervals(31);
    waits.clear();
    FrameIntervals(1);
    ASSERT_EQ(waits.size(), 2u);
    for (const double wait : waits) {
        EXPECT_NEAR(wait, kSlice, kNear);
    }
}

TEST_F(FramePacingTest, WorkPostedDuringAnIdleWaitEndsItAndTheQuietStartsAgain) {
    FramePacing::SetIdleFrameRate(loop, 10);
    FrameIntervals(31);
    ASSERT_TRUE(FramePacing::Idle(loop));
    int ran = 0;
    onWait = [&] {
        onWait = nullptr;
        loop.GetDispatcher().Post([&] { ++ran; });
    };
    const auto intervals = FrameIntervals(31);
    EXPECT_EQ(ran, 1);
    // One slice into the wait, then 30 quiet frames at the target rate again.
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        EXPECT_NEAR(intervals[i], i == 0 ? kSlice : kTick, kNear) << "frame " << i;
    }
    EXPECT_TRUE(FramePacing::Idle(loop));
}

TEST_F(FramePacingTest, ABusyCheckTurningTrueEndsAnIdleWait) {
    FramePacing::SetIdleFrameRate(loop, 10);
    bool busy = false;
    const HookToken token = FramePacing::AddBusyCheck(loop, [&] { return busy; });
    FrameIntervals(31);
    onWait = [&] { busy = true; };
    EXPECT_NEAR(FrameIntervals(1).front(), kSlice, kNear);
    EXPECT_FALSE(FramePacing::Idle(loop));
    // Removed, the check no longer holds the loop at the target rate.
    loop.RemoveHook(token);
    onWait = nullptr;
    EXPECT_TRUE(FramePacing::Idle(loop));
}

TEST_F(FramePacingTest, ATimerFallsDueAtTheIdleFrameAfterItsTime) {
    FramePacing::SetIdleFrameRate(loop, 10);
    FrameIntervals(31);
    const Task<void> delay = Delay(0.04);
    const double before = clock.now;
    loop.RunFrame();
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_NEAR(clock.now - before, kIdle, kNear);
    EXPECT_TRUE(FramePacing::Idle(loop));
}

Routine OneWait() {
    co_await WaitForSeconds{0.05};
}

class Starter : public Component {};

struct ActivityCase {
    const char* name;
    // Done before the frame that shows whether the serial moved.
    std::function<void(Loop&, Host&)> act;
    bool moves;
};

class FrameActivity : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(FrameActivity, TheSerialMovesOnlyWhenAFrameDoesSomething) {
    ManualClock clock;
    Loop loop(clock);
    auto& host = Object::Create("Host").AddComponent<Host>();
    loop.RunFrames(2);
    GetParam().act(loop, host);
    const auto before = FramePacing::ActivitySerial(loop);
    loop.RunFrame();
    EXPECT_EQ(FramePacing::ActivitySerial(loop) != before, GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FrameActivity,
    ::testing::Values(
        ActivityCase{"AQuietFrame", [](Loop&, Host&) {}, false},
        ActivityCase{"PostedWork", [](Loop& l, Host&) { l.GetDispatcher().Post([] {}); }, true},
        ActivityCase{"ANewComponentStarts",
                     [](Loop&, Host&) { Object::Create("New").AddComponent<Starter>(); }, true},
        ActivityCase{"ADestroy", [](Loop&, Host& h) { Object::Destroy(h.GetObject()); }, true},
        ActivityCase{"ATimerFires", [](Loop&, Host&) { (void)Delay(0); }, true},
        ActivityCase{"ARoutineWaitingStill", [](Loop&, Host& h) { h.StartRoutine(OneWait()); },
                     false},
        ActivityCase{"ARoutineWaitEnds",
                     [](Loop& l, Host& h) {
                         h.StartRoutine(OneWait());
                         l.RunFrames(2);  // 0.05 s falls due in the third frame
                     },
                     true},
        // As the tweens' hook does while one plays.
        ActivityCase{"NoteActivityInAHook",
                     [](Loop& l, Host&) {
                         l.AddHook(FramePhase::AfterUpdate, [&l] { FramePacing::NoteActivity(l); });
                     },
                     true}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(FramePacingManualClock, AManualClockAdvancesOneTargetIntervalAFrame) {
    ManualClock clock;
    Loop loop(clock);
    FramePacing::SetIdleFrameRate(loop, 10);
    for (int i = 0; i < 40; ++i) {
        const double before = clock.Now();
        loop.RunFrame();
        EXPECT_NEAR(clock.Now() - before, kTick, kNear) << "frame " << i;
    }
    EXPECT_FALSE(FramePacing::Idle(loop));
}

}  // namespace
}  // namespace enginetest
