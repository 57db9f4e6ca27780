// The timer and the clock on a manual clock with a scripted random source: target ranges and
// draws, finishing once, pause and reset, deactivation and the resume by StartTimer; the
// clock's intervals and spread, initial delay, stop, and restart on re-activation.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "ui/Clock.h"
#include "ui/Timer.h"

namespace timerclocktest {
namespace {

using platform::engine::Object;
using platform::engine::Random;
using platform::engine::Time;

// Checks when a timer and a clock signal by running a loop on a hand-advanced clock and noting the
// time of each event. ScriptedRandom takes over the shared random source, so a test picks the
// draws that decide a target or an interval. The fixtures subscribe before any frame runs, which
// keeps even the first signal. Signals that wait for time to pass arrive on a frame, so times are
// compared with a margin of one or a few frames.
constexpr double kFrame = 1.0 / 60;

// Random::Value answers the scripted values in order (each in [0, 1)); counts the draws.
class ScriptedRandom {
public:
    ScriptedRandom() {
        Random::SetSource([this] {
            ++draws;
            // With the script used up, the draw is 0.0, the low end of a range. It still counts as
            // a draw.
            const double v = values.empty() ? 0.0 : values.front();
            if (!values.empty()) {
                values.pop_front();
            }
            // Puts the value into the top 53 bits of the 64-bit word. For 0.5 this is 2^52,
            // shifted by 11 to 2^63, half of the full range. The value must stay below 1, as 1.0
            // would shift out of the word and leave 0.
            return static_cast<std::uint64_t>(v * 0x1.0p53) << 11;
        });
    }
    // The installed source captures this object, so it has to be removed before the object goes.
    // Copying is ruled out for the same reason: a copy's destructor would remove the source of the
    // original.
    ~ScriptedRandom() { Random::SetSource({}); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::deque<double> values;
    int draws = 0;
};

class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        object = &loop.Scenes().ActiveScene().CreateObject("Timer");
        timer = &object->AddComponent<ui::Timer>();
        // Both events write to one list so that their order can be checked. Only the second one
        // notes the time, which gives one entry for each finish.
        timer->TimerFinished.Subscribe([this] { events.push_back("TimerFinished"); });
        timer->onTimerFinished.Subscribe([this] {
            events.push_back("onTimerFinished");
            finishedAt.push_back(Time::Now());
        });
    }

    // Declared first, so it is destroyed last and the scripted source outlives the loop and its
    // objects.
    ScriptedRandom random;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object* object = nullptr;
    ui::Timer* timer = nullptr;
    std::vector<std::string> events;
    std::vector<double> finishedAt;
};

TEST_F(TimerTest, FinishesOnceWithinItsRangeAndStops) {
    struct Case {
        double draw;
        double target;
    };
    // The target is 2 + draw * (5 - 2): a draw of 0.5 gives 3.5, and 0.9999 gives 4.9997, which
    // the frame margin lets stand as 5.
    for (const Case& c : {Case{0.0, 2.0}, Case{0.5, 3.5}, Case{0.9999, 5.0}}) {
        events.clear();
        finishedAt.clear();
        random.values = {c.draw};
        timer->SetTargetTimes(2, 5);
        const double started = Time::Now();
        timer->StartTimer();
        // Eight seconds also catch a timer that fails to stop: with targets of 2 and 3.5 it would
        // finish again at 4 or 7 s.
        loop.RunFor(8);
        ASSERT_EQ(finishedAt.size(), 1u) << c.draw;
        const double after = finishedAt[0] - started;
        EXPECT_GE(after, c.target - 2 * kFrame) << c.draw;
        EXPECT_LE(after, c.target + 2 * kFrame) << c.draw;
        EXPECT_EQ(events, (std::vector<std::string>{"TimerFinished", "onTimerFinished"}));
        EXPECT_FALSE(timer->IsRunning());
        EXPECT_FLOAT_EQ(timer->TimeRunning(), 0);
    }
    EXPECT_EQ(random.draws, 3);  // every StartTimer after a finish drew a new target
}

TEST_F(TimerTest, EqualEndsNeedNoDrawAndRangeChangesWaitForTheNextRun) {
    timer->SetTargetTime(1);
    loop.RunFor(0.5);  // started by Start (startActive)
    ASSERT_TRUE(timer->IsRunning());
    EXPECT_FLOAT_EQ(timer->TargetTime(), 1);
    timer->SetTargetTime(3);
    // Brings the run to 1.1 s, past the old target of 1 but well short of the new 3.
    loop.RunFor(0.6);
    ASSERT_EQ(finishedAt.size(), 1u);  // the drawn 1 s stayed
    timer->StartTimer();
    EXPECT_FLOAT_EQ(timer->TargetTime(), 3);
    EXPECT_EQ(random.draws, 0);
}

TEST_F(TimerTest, TargetOfZeroCountsForEver) {
    // No target is set, so this runs on the timer's default of zero.
    loop.RunFor(100);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_NEAR(timer->TimeRunning(), 100, 2 * kFrame);
    EXPECT_TRUE(finishedAt.empty());
}

TEST_F(TimerTest, PauseKeepsTheTimeAndResetClearsIt) {
    timer->SetTargetTime(10);
    loop.RunFor(1);
    timer->PauseTimer();
    const float paused = timer->TimeRunning();
    EXPECT_NEAR(paused, 1, 2 * kFrame);
    loop.RunFor(5);
    EXPECT_FLOAT_EQ(timer->TimeRunning(), paused);
    timer->StartTimer();
    loop.RunFor(1);
    // One second before the pause and one after make 2; the five paused seconds must not show up.
    // The margin is wider because the time was started twice.
    EXPECT_NEAR(timer->TimeRunning(), 2, 3 * kFrame);

    // Overrides only the target of the current run. The range still has both ends at 10, so the
    // reset brings 10 back without a draw.
    timer->SetDrawnTargetTime(4);
    timer->ResetTimer(true);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_FLOAT_EQ(timer->TimeRunning(), 0);
    EXPECT_FLOAT_EQ(timer->TargetTime(), 10);  // the drawn 4 was cleared
    timer->ResetTimer(false);
    EXPECT_FALSE(timer->IsRunning());
    loop.RunFor(1);
    EXPECT_FLOAT_EQ(timer->TimeRunning(), 0);
}

TEST_F(TimerTest, DeactivatedTimerResumesOnlyThroughStartTimer) {
    timer->SetTargetTime(3);
    loop.RunFor(1);
    object->SetActive(false);
    loop.RunFor(5);
    // Switching the object back on does not revive the count: the second that follows leaves the
    // time near 1.
    object->SetActive(true);
    loop.RunFor(1);
    EXPECT_TRUE(timer->IsRunning());   // still marked running ...
    EXPECT_FALSE(timer->IsTicking());  // ... but not counting
    const float counted = timer->TimeRunning();
    EXPECT_NEAR(counted, 1, 2 * kFrame);

    timer->StartTimer();
    EXPECT_TRUE(timer->IsTicking());
    loop.RunFor(1.5);
    // About 2.5 s are counted here, below the target of 3. The next second takes it past the
    // target, so the time from before the deactivation was kept.
    EXPECT_NEAR(timer->TimeRunning(), counted + 1.5, 3 * kFrame);
    EXPECT_TRUE(finishedAt.empty());
    loop.RunFor(1);
    EXPECT_EQ(finishedAt.size(), 1u);
}

TEST_F(TimerTest, StartTimerWhileTickingChangesNothing) {
    timer->SetTargetTime(10);
    // The first frame lets the timer start by itself, so both calls below meet one that is already
    // ticking. Extra routines would make the time run two or three times as fast.
    loop.RunFrames(1);
    timer->StartTimer();
    timer->StartTimer();
    loop.RunFor(1);
    EXPECT_NEAR(timer->TimeRunning(), 1, 3 * kFrame);  // one tick routine, not three
}

TEST(TimerStartTest, StartsOnlyWhenStartActive) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    auto& timer = loop.Scenes().ActiveScene().CreateObject("Timer").AddComponent<ui::Timer>();
    // Set before the first frame, since that is when the timer starts itself.
    timer.startActive = false;
    loop.RunFor(1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FLOAT_EQ(timer.TimeRunning(), 0);
}

class ClockTest : public ::testing::Test {
protected:
    ClockTest() {
        object = &loop.Scenes().ActiveScene().CreateObject("Clock");
        clockComponent = &object->AddComponent<ui::Clock>();
        clockComponent->onClock.Subscribe([this] { signals.push_back(Time::Now()); });
    }

    // Gives one gap fewer than there are signals, and nothing for none or a single one.
    std::vector<double> Intervals() const {
        std::vector<double> out;
        for (std::size_t i = 1; i < signals.size(); ++i) {
            out.push_back(signals[i] - signals[i - 1]);
        }
        return out;
    }

    ScriptedRandom random;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object* object = nullptr;
    ui::Clock* clockComponent = nullptr;
    std::vector<double> signals;
};

TEST_F(ClockTest, NextIntervalSpreadsAroundTheDelay) {
    clockComponent->delay = 1;
    clockComponent->fluctuation = 0.4f;
    struct Case {
        double draw;
        double interval;
    };
    // The fluctuation is the full width of the spread, half on each side: 1 + (draw - 0.5) * 0.4
    // gives 0.8 for 0.0, 1.0 for 0.5 and just under 1.2 for 0.9999.
    for (const Case& c : {Case{0.0, 0.8}, Case{0.5, 1.0}, Case{0.9999, 1.2}}) {
        random.values = {c.draw};
        EXPECT_NEAR(clockComponent->GetNextInterval(), c.interval, 1e-3) << c.draw;
    }
}

TEST_F(ClockTest, SignalsAtOnceThenAtJitteredIntervals) {
    clockComponent->delay = 1;
    clockComponent->fluctuation = 0.4f;
    random.values = {0.0, 0.9999, 0.5};
    clockComponent->StartClock();
    ASSERT_EQ(signals.size(), 1u);  // the first signal comes at once
    // The gaps add up to 3.0 s, and 3.1 leaves room for a frame of delay on each. The fourth gap,
    // drawn from the empty script, is 0.8 s and ends after the run.
    loop.RunFor(3.1);
    const auto intervals = Intervals();
    ASSERT_EQ(intervals.size(), 3u);
    const double expected[] = {0.8, 1.2, 1.0};
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        // A signal may come up to one frame late, but never before its interval is over.
        EXPECT_GE(intervals[i], expected[i] - 1e-6) << i;
        EXPECT_LE(intervals[i], expected[i] + kFrame + 1e-6) << i;
    }
}

TEST_F(ClockTest, SeededRunStaysWithinTheSpread) {
    // Gives up the scripted source, so that the seed on the next line decides the draws.
    Random::SetSource({});
    Random::Seed(7);
    clockComponent->delay = 1;
    clockComponent->fluctuation = 0.4f;
    clockComponent->StartClock();
    loop.RunFor(60);
    const auto intervals = Intervals();
    // The longest gap is 1.2 s plus a frame, about 1.217 s, and 60 / 1.217 is a little over 49.
    ASSERT_GE(intervals.size(), 49u);
    for (double interval : intervals) {
        EXPECT_GE(interval, 0.8 - 1e-6);
        EXPECT_LE(interval, 1.2 + kFrame + 1e-6);
    }
}

TEST_F(ClockTest, InitialDelayStopAndStartActive) {
    clockComponent->initialDelay = 2;
    loop.RunFor(5);
    EXPECT_TRUE(signals.empty());  // startActive is false by default
    clockComponent->StartClock();
    EXPECT_TRUE(clockComponent->IsActive());
    // The two runs straddle the initial delay of 2 s, at 1.9 and 2.1 s. Unlike a start without a
    // delay, StartClock itself signals nothing.
    loop.RunFor(1.9);
    EXPECT_TRUE(signals.empty());
    loop.RunFor(0.2);
    EXPECT_EQ(signals.size(), 1u);
    clockComponent->StopClock();
    EXPECT_FALSE(clockComponent->IsActive());
    loop.RunFor(5);
    EXPECT_EQ(signals.size(), 1u);
}

TEST_F(ClockTest, ReactivationRestartsWithTheInitialDelay) {
    clockComponent->initialDelay = 0.5f;
    clockComponent->StartClock();
    loop.RunFor(1.7);  // signals at 0.5 and 1.5
    ASSERT_EQ(signals.size(), 2u);
    object->SetActive(false);
    loop.RunFor(3);
    EXPECT_EQ(signals.size(), 2u);
    // The clock keeps its active mark while its object is off; that mark is what makes it start
    // again.
    EXPECT_TRUE(clockComponent->IsActive());
    object->SetActive(true);
    const double reactivated = Time::Now();
    loop.RunFor(0.4);
    EXPECT_EQ(signals.size(), 2u);
    loop.RunFor(0.2);
    ASSERT_EQ(signals.size(), 3u);
    // Carrying on with the old interval would have left about 0.8 s to wait. A signal after 0.5 s
    // shows a fresh start with the initial delay.
    EXPECT_NEAR(signals[2] - reactivated, 0.5, kFrame + 1e-6);
}

TEST_F(ClockTest, ActivatedOnAnInactiveObjectStartsWhenEnabled) {
    object->SetActive(false);
    clockComponent->SetIsActive(true);
    loop.RunFor(2);
    EXPECT_TRUE(signals.empty());
    object->SetActive(true);
    // With no initial delay, the first signal comes inside SetActive. Two more follow at about 1
    // and 2 s, from the default delay.
    EXPECT_EQ(signals.size(), 1u);
    loop.RunFor(2.05);
    EXPECT_EQ(signals.size(), 3u);
}

TEST(ClockStartTest, StartActiveSignalsFromTheFirstFrame) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    auto& component = loop.Scenes().ActiveScene().CreateObject("Clock").AddComponent<ui::Clock>();
    // Has to be set before the first frame, which is when the clock looks at it.
    component.startActive = true;
    int signals = 0;
    component.onClock.Subscribe([&] { ++signals; });
    loop.RunFrames(1);
    EXPECT_TRUE(component.IsActive());
    EXPECT_EQ(signals, 1);
}

}  // namespace
}  // namespace timerclocktest
