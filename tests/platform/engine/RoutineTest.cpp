/*
 * Starts coroutines on a host component, steps the loop a fixed number of frames and checks in
 * which frame, or at what time, each one went on. StartRoutine runs a routine up to its first
 * wait, and the loop's frames resume it from there for as long as its host stays active. The
 * routines write through pointers to locals of the test, which therefore have to outlive every
 * frame that is run. Frames last 1/60 s unless a test sets another rate.
 */
#include <functional>
#include <memory>

#include "EngineFixture.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "support/CasePrinter.h"

namespace enginetest {
namespace {

class RoutineTestHost : public Component {};

// Records the frame of each step; `wait` decides what it waits for between steps.
Routine Stepper(std::vector<std::int64_t>* frames, int steps, std::function<Routine(int)> waitFor) {
    // A run that finishes leaves one entry more than `steps`: the first before any wait, then one
    // after each wait.
    for (int i = 0; i < steps; ++i) {
        frames->push_back(Time::FrameCount());
        // The wait is itself a routine, so awaiting it holds this one until it has ended.
        co_await waitFor(i);
    }
    frames->push_back(Time::FrameCount());
}

struct WaitCase {
    const char* name;
    // Receives the index of the step, from 0.
    std::function<Routine(int)> wait;
    std::vector<std::int64_t>
        expectedFrames;  // at 60 frames per second, started between frames 0 and 1
};

using testsupport::PrintTo;

// This and the two wrappers below turn different kinds of wait into a Routine, so that one
// function type serves the whole table.
Routine Seconds(double s) {
    co_await WaitForSeconds{s};
}
Routine Frames(int n) {
    co_await WaitFrames{n};
}
Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
}

class RoutineWaits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeAtTheExpectedFrames) {
    auto& host = Object::Create("Host").AddComponent<RoutineTestHost>();
    std::vector<std::int64_t> frames;
    host.StartRoutine(Stepper(&frames, 2, GetParam().wait));
    // Far more than the 12 frames the longest case needs, so an extra or late step would show up
    // too.
    loop.RunFrames(40);
    EXPECT_EQ(frames, GetParam().expectedFrames);
}

// At 60 frames per second 0.1 s is 6 frames, hence 0, 6, 12. A wait for zero frames doesn't give
// up the frame at all, while one for zero seconds still costs a frame.
INSTANTIATE_TEST_SUITE_P(
    Engine, RoutineWaits,
    ::testing::Values(
        WaitCase{"ZeroSecondsWaitsForNextFrame", [](int) { return Seconds(0); }, {0, 1, 2}},
        WaitCase{"TenthOfASecond", [](int) { return Seconds(0.1); }, {0, 6, 12}},
        WaitCase{"ZeroFramesContinuesAtOnce", [](int) { return Frames(0); }, {0, 0, 0}},
        WaitCase{"OneFrame", [](int) { return Frames(1); }, {0, 1, 2}},
        WaitCase{"ThreeFrames", [](int) { return Frames(3); }, {0, 3, 6}},
        WaitCase{
            "EndOfFrameBetweenFramesIsTheNextFrame", [](int) { return EndOfFrame(); }, {0, 1, 2}}),
    [](const auto& c) { return std::string(c.param.name); });

// No frame is run, so the single entry can only come from StartRoutine itself.
TEST_F(EngineTest, FirstStepRunsInsideStartRoutine) {
    auto& host = Object::Create("Host").AddComponent<RoutineTestHost>();
    std::vector<std::int64_t> frames;
    host.StartRoutine(Stepper(&frames, 1, [](int) { return Seconds(1); }));
    EXPECT_EQ(frames.size(), 1u);
}

// Asked for inside the Update of frame 1, the wait ends with that same frame, giving 1 and 1.
// Asked for between frames, as in the table above, it ends with the next one.
TEST_F(EngineTest, EndOfFrameWaitAskedDuringAFrameEndsThatFrame) {
    struct Starter : Component {
        std::vector<std::int64_t>* frames;
        bool started = false;
        void Update() override {
            // Starts the routine once; otherwise frames 2 and 3 would add entries of their own.
            if (!started) {
                started = true;
                StartRoutine(Stepper(frames, 1, [](int) { return EndOfFrame(); }));
            }
        }
    };
    auto& starter = Object::Create("Host").AddComponent<Starter>();
    std::vector<std::int64_t> frames;
    starter.frames = &frames;
    loop.RunFrames(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 1}));
}

TEST_F(EngineTest, InactiveHostStartsNothing) {
    Object& o = Object::Create("Host");
    auto& host = o.AddComponent<RoutineTestHost>();
    o.SetActive(false);
    std::vector<std::int64_t> frames;
    // On an inactive host not even the first step runs, and the handle that comes back is empty.
    RoutineHandle handle = host.StartRoutine(Stepper(&frames, 1, [](int) { return Seconds(0); }));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(frames.empty());
}

TEST_F(EngineTest, DeactivatingTheHostStopsItsRoutinesForGood) {
    Object& o = Object::Create("Host");
    auto& host = o.AddComponent<RoutineTestHost>();
    std::vector<std::int64_t> frames;
    RoutineHandle handle = host.StartRoutine(Stepper(&frames, 3, [](int) { return Seconds(0.1); }));
    // Three frames are half of the 0.1 s wait, so the host is switched off while the routine is
    // still in its first wait.
    loop.RunFrames(3);
    o.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    o.SetActive(true);
    // Long enough for all three waits of 6 frames; the count staying at 1 shows that activating
    // the host again doesn't bring the routine back.
    loop.RunFrames(30);
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(EngineTest, DestroyingTheHostMidWaitStopsTheRoutine) {
    Object& o = Object::Create("Host");
    auto& host = o.AddComponent<RoutineTestHost>();
    std::vector<std::int64_t> frames;
    RoutineHandle handle = host.StartRoutine(Stepper(&frames, 3, [](int) { return Seconds(0.1); }));
    // The routine is in its first wait of 6 frames when the host goes away, so the entry made at
    // the start remains the only one.
    Object::Destroy(o);
    loop.RunFrames(30);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(frames.size(), 1u);
}

Routine StopSelf(Component* host, RoutineHandle* self, int* after) {
    // This wait is needed before `self` is read: the first step runs inside StartRoutine, when the
    // caller's handle has not been assigned yet.
    co_await WaitFrames{1};
    host->StopRoutine(*self);
    ++*after;  // the current step still finishes
    co_await WaitFrames{1};
    ++*after;
}

TEST_F(EngineTest, RoutineCanStopItself) {
    auto& host = Object::Create("Host").AddComponent<RoutineTestHost>();
    RoutineHandle handle;
    int after = 0;
    handle = host.StartRoutine(StopSelf(&host, &handle, &after));
    loop.RunFrames(5);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(handle.IsRunning());
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child-start");
    co_await WaitFrames{2};
    log->push_back("child-end");
}

// Child's first step runs as soon as it is awaited, and the parent goes on in the very frame in
// which the child ends, so both closing lines are there after two frames.
Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent-start");
    co_await Child(log);
    log->push_back("parent-end");
}

TEST_F(EngineTest, NestedRoutineRunsToCompletionBeforeItsParentGoesOn) {
    auto& host = Object::Create("Host").AddComponent<RoutineTestHost>();
    std::vector<std::string> log;
    host.StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    loop.RunFrames(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

Routine Throws(int* steps) {
    ++*steps;
    // Puts the throw into a later frame, so that it comes up while the loop runs and not inside
    // StartRoutine.
    co_await WaitFrames{1};
    throw std::runtime_error("broken");
}

TEST_F(EngineTest, ExceptionEndsTheRoutineOnly) {
    auto& host = Object::Create("Host").AddComponent<RoutineTestHost>();
    int steps = 0;
    RoutineHandle handle = host.StartRoutine(Throws(&steps));
    // The exception must not leave this call; the loop goes on and only the routine is over.
    loop.RunFrames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(handle.IsRunning());
}

Routine FixedWaiter(std::vector<double>* times) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForFixedUpdate{};
        // Read inside a fixed step, so the times are multiples of the step length.
        times->push_back(Time::Now());
    }
}

// The condition is read once per frame, so a routine goes on at the first value that meets it;
// what the condition captures lives through every read and is released once the routine ends.
Routine CountWatcher(std::shared_ptr<int> counter, std::vector<int>* seen) {
    auto reachedThree = [counter] { return *counter >= 3; };
    co_await WaitUntil{reachedThree};
    seen->push_back(*counter);
    auto belowFive = [counter] { return *counter < 5; };
    co_await WaitWhile{belowFive};
    seen->push_back(*counter);
}

TEST_F(EngineTest, ConditionWaitsGoOnAtTheFirstValueThatMeetsThem) {
    struct Counter : Component {
        std::shared_ptr<int> value = std::make_shared<int>(0);
        void Update() override { ++*value; }
    };
    auto& host = Object::Create("Host").AddComponent<Counter>();
    std::vector<int> seen;
    host.StartRoutine(CountWatcher(host.value, &seen));
    loop.RunFrames(10);
    // The counter grows by one a frame and reaches 10, so a read that came late would have
    // recorded more than 3 or 5.
    EXPECT_EQ(seen, (std::vector<int>{3, 5}));
    // Only the component's own pointer is left: the routine's parameter and the copies held by
    // both conditions are gone.
    EXPECT_EQ(host.value.use_count(), 1);
}

TEST_F(EngineTest, ConditionAlreadyTrueStillWaitsForTheNextFrame) {
    auto& host = Object::Create("Host").AddComponent<RoutineTestHost>();
    std::vector<std::int64_t> frames;
    // The lambda captures nothing and takes the vector as a parameter, because parameters are
    // copied into the coroutine while captures would die with the temporary lambda at the end of
    // this statement.
    host.StartRoutine([](std::vector<std::int64_t>* out) -> Routine {
        co_await WaitUntil{[] { return true; }};
        out->push_back(Time::FrameCount());
    }(&frames));
    EXPECT_TRUE(frames.empty());
    loop.RunFrames(2);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
}

TEST_F(EngineTest, FixedStepWaitsFollowTheFixedRate) {
    loop.SetTargetFrameRate(100);  // 0.01 s frames, fixed step 0.02 s: one step every two frames
    auto& host = Object::Create("Host").AddComponent<RoutineTestHost>();
    std::vector<double> times;
    host.StartRoutine(FixedWaiter(&times));
    // Six frames of 0.01 s make 0.06 s, just enough for the three fixed steps.
    loop.RunFrames(6);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.02, 1e-9);
    EXPECT_NEAR(times[1], 0.04, 1e-9);
    EXPECT_NEAR(times[2], 0.06, 1e-9);
}

// At half speed a frame adds only 1/120 s of scaled time, so 0.1 s takes 12 frames instead of 6.
// After 20 frames the unscaled time is 20/60 s and the scaled time 10/60 s.
TEST_F(EngineTest, TimeScaleSlowsScaledWaitsOnly) {
    Time::SetTimeScale(0.5);
    auto& host = Object::Create("Host").AddComponent<RoutineTestHost>();
    std::vector<std::int64_t> frames;
    host.StartRoutine(Stepper(&frames, 1, [](int) { return Seconds(0.1); }));
    loop.RunFrames(20);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 12}));
    EXPECT_NEAR(Time::UnscaledNow(), 20.0 / 60.0, 1e-9);
    EXPECT_NEAR(Time::Now(), 10.0 / 60.0, 1e-9);
}

}  // namespace
}  // namespace enginetest
