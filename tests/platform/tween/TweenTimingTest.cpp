/*
 * Pins down tween timing to the exact frame: when values are written, when callbacks fire, and how
 * delays, loops, time scales and playback direction change that. A manual clock gives 60 equal
 * frames per second, so expectations follow from seconds times 60 and from the ease formula. Most
 * tests write a linear 0 to 10 tween into a Probe and read it between frames, while Record
 * journals callbacks with their frame number. Later tests let handlers kill, restart or create
 * tweens in the middle of an update, make callbacks and setters throw, and use tweens without a
 * loop or after their loop has gone.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "TweenFixture.h"
#include "platform/engine/Component.h"
#include "platform/tween/AnimationCurve.h"
#include "support/CasePrinter.h"

namespace tweentest {
namespace {

using Strings = std::vector<std::string>;

// A linear float tween from 0 to 10 whose value the test reads.
struct Probe {
    // Starts outside the 0 to 10 range, so a test can tell "never written" from "written as 0".
    double value = -1;
    int writes = 0;
};

// The probe is captured by reference and must outlive the tween. With the linear ease its value is
// 10 * elapsed / duration within a loop.
TweenHandle Linear(Probe& probe, double duration) {
    return Tweens::Float(0, 10, duration,
                         [&probe](double v) {
                             probe.value = v;
                             ++probe.writes;
                         })
        .SetEase(Ease::Linear);
}

struct CompletionCase {
    const char* name;
    double duration;
    double delay;
    int loops;
    int expectedFrame;  // started before frame 1, at 60 frames per second
};

using testsupport::PrintTo;

class CompletionFrame : public TweenTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionFrame, CompletesInTheExactFrame) {
    const auto& c = GetParam();
    Probe probe;
    // Frames count from 1 once the loop runs, so 0 stands for "not completed yet".
    int completedIn = 0;
    Linear(probe, c.duration).SetDelay(c.delay).SetLoops(c.loops).OnComplete([&] {
        completedIn = static_cast<int>(Time::FrameCount());
    });
    // Stopping one frame short and then running a single frame catches completion that is early as
    // well as completion that is late.
    loop.RunFrames(c.expectedFrame - 1);
    EXPECT_EQ(completedIn, 0) << "completed early";
    loop.RunFrame();
    EXPECT_EQ(completedIn, c.expectedFrame);
    EXPECT_DOUBLE_EQ(probe.value, 10);
}

INSTANTIATE_TEST_SUITE_P(Tween, CompletionFrame,
                         ::testing::Values(CompletionCase{"OneSecond", 1, 0, 1, 60},
                                           CompletionCase{"HalfDelayHalfRun", 0.5, 0.5, 1, 60},
                                           CompletionCase{"ThreeLoops", 0.5, 0, 3, 90},
                                           CompletionCase{"DelayOnlyOnce", 0.25, 0.5, 2, 60},
                                           CompletionCase{"ZeroDuration", 0, 0, 1, 1},
                                           CompletionCase{"ZeroDurationAfterDelay", 0, 0.1, 1, 6},
                                           CompletionCase{"ZeroLoopsMeansOnce", 1, 0, 0, 60}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, ValueFollowsTheEaseFrameByFrame) {
    Probe probe;
    Linear(probe, 1);
    loop.RunFrame();
    EXPECT_NEAR(probe.value, 10 * kFrame, 1e-9) << "first frame advances one frame";
    loop.RunFrames(29);
    EXPECT_NEAR(probe.value, 5, 1e-9);
    double quad = -1;
    Tweens::Float(0, 1, 1, [&](double v) { quad = v; }).SetEase(Ease::InQuad);
    loop.RunFrames(30);
    // InQuad squares the progress: 30 of 60 frames give 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(quad, 0.25, 1e-9);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    double v = -1;
    Tweens::Float(0, 1, 1, [&](double x) { v = x; });
    loop.RunFrames(30);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(v, 0.75, 1e-9);
    // The tween created after this call picks up the new default without naming an ease.
    Tweens::SetDefaultEase(Ease::Linear);
    double w = -1;
    Tweens::Float(0, 1, 1, [&](double x) { w = x; });
    loop.RunFrames(30);
    EXPECT_NEAR(w, 0.5, 1e-9);
}

// Runs a test's code inside a component's Update, that is, in the middle of a frame instead of
// between two frames.
class Spawner : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

TEST_F(TweenTest, TweenMadeInAFrameFirstAdvancesInTheNext) {
    auto& spawner = Object::Create("Spawner").AddComponent<Spawner>();
    std::vector<std::int64_t> updates;
    spawner.onUpdate = [&] {
        if (Time::FrameCount() == 3) {
            // A null setter is accepted: the tween writes nothing but still runs its time and
            // callbacks. Made during frame 3, it is first updated in frame 4.
            Tweens::Float(0, 1, 1, nullptr).OnUpdate([&] {
                updates.push_back(Time::FrameCount());
            });
        }
    };
    loop.RunFrames(5);
    EXPECT_EQ(updates, (std::vector<std::int64_t>{4, 5}));
}

TEST_F(TweenTest, CallbacksRunInOrderOncePerLoop) {
    Probe probe;
    auto t = Linear(probe, 0.5).SetLoops(3);
    Record(t, "t");
    std::vector<int> completedAtStep;
    // This handler is added to the one from Record rather than replacing it, so the journal still
    // shows the steps. The loop count is already raised when the handler runs, hence 1, 2, 3.
    t.OnStepComplete([&] { completedAtStep.push_back(t.CompletedLoops()); });
    loop.RunFrames(100);
    // The last loop reports its step before the completion, and the kill comes last, all in frame
    // 90. The ten frames after it must add nothing.
    EXPECT_EQ(TakeJournal(), (Strings{"1 t.start", "30 t.step", "60 t.step", "90 t.step",
                                      "90 t.complete", "90 t.kill"}));
    EXPECT_EQ(completedAtStep, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(t.IsActive()) << "auto-kill removes a completed tween";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // Values at 0.25, 1.25 and 2.25 seconds and at the end of three one-second loops.
    double at025;
    double at125;
    double at225;
    double end;
};

class LoopTypes : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTypes, ShapeEachLoop) {
    const auto& c = GetParam();
    Probe probe;
    Linear(probe, 1).SetLoops(3, c.type);
    // 15, 60, 60 and 45 frames stop at 0.25, 1.25, 2.25 and 3 seconds, so the first three readings
    // fall a quarter into each loop.
    loop.RunFrames(15);
    EXPECT_NEAR(probe.value, c.at025, 1e-9);
    loop.RunFrames(60);
    EXPECT_NEAR(probe.value, c.at125, 1e-9);
    loop.RunFrames(60);
    EXPECT_NEAR(probe.value, c.at225, 1e-9);
    loop.RunFrames(45);
    EXPECT_NEAR(probe.value, c.end, 1e-9);
}

// A quarter into the second loop, Restart repeats 2.5, Yoyo runs back from 10 to 7.5, and
// Incremental adds the full range of the loop before it, 10 + 2.5. After three loops Incremental
// has added up to 30, while Yoyo, with an odd count, ends on 10.
INSTANTIATE_TEST_SUITE_P(
    Tween, LoopTypes,
    ::testing::Values(LoopCase{"Restart", LoopType::Restart, 2.5, 2.5, 2.5, 10},
                      LoopCase{"Yoyo", LoopType::Yoyo, 2.5, 7.5, 2.5, 10},
                      LoopCase{"Incremental", LoopType::Incremental, 2.5, 12.5, 22.5, 30}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, YoyoReversesTheEaseOnTheWayBack) {
    double v = -1;
    Tweens::Float(0, 1, 1, [&](double x) { v = x; })
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    loop.RunFrames(75);  // a quarter into the way back: the forward value at 0.75
    // The way back retraces the same curve in reverse: InQuad at 0.75 is 0.5625. Easing the return
    // as a fresh movement would give 1 - 0.0625 instead.
    EXPECT_NEAR(v, 0.5625, 1e-9);
    loop.RunFrames(45);
    EXPECT_NEAR(v, 0, 1e-12) << "an even number of yoyo loops ends on the start";
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompleted) {
    Probe probe;
    // A loop count of -1 means endless, and the total duration is then infinite.
    auto t = Linear(probe, 0.25).SetLoops(-1);
    int steps = 0;
    int completes = 0;
    t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    loop.RunFrames(150);  // 10 loops
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(std::isinf(t.Duration()));
    // Five frames go into the eleventh loop. An endless tween has no last loop to jump to, so
    // Complete ends the current one and the step count becomes 11.
    loop.RunFrames(5);
    t.Complete();
    EXPECT_EQ(steps, 11) << "completes at the end of the current loop";
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(probe.value, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayIsOver) {
    // The getter is read when the delay ends, not when the tween is made, so a value changed
    // during the delay becomes the start.
    double current = 0;
    auto t = Tweens::To<double>([&] { return current; }, [&](double v) { current = v; }, 100, 1)
                 .SetEase(Ease::Linear)
                 .SetDelay(0.5);
    loop.RunFrames(10);
    EXPECT_TRUE(t.IsPlaying()) << "the delay counts as playing";
    EXPECT_NEAR(t.ElapsedDelay(), 10 * kFrame, 1e-9);
    EXPECT_EQ(t.Elapsed(), 0);
    current = 50;  // moved by someone else while the delay runs
    loop.RunFrames(20);
    EXPECT_DOUBLE_EQ(current, 50) << "starting writes the start value";
    loop.RunFrames(30);
    // Half of the way from 50, not from 0, to 100 is 75.
    EXPECT_NEAR(current, 75, 1e-9);
}

struct StopCase {
    const char* name;
    std::function<void(const TweenHandle&)> stop;
    Strings journal;  // after the frame-30 stop, frames "30"
    double value;
    bool active;
};

class StoppingATween : public TweenTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppingATween, RunsTheRightCallbacks) {
    const auto& c = GetParam();
    Probe probe;
    auto t = Linear(probe, 1);
    Record(t, "t");
    // The stop comes halfway, so the value is 5 unless the action itself writes another. The start
    // entry is taken out of the journal before it.
    loop.RunFrames(30);
    TakeJournal();
    c.stop(t);
    EXPECT_EQ(TakeJournal(), c.journal);
    EXPECT_NEAR(probe.value, c.value, 1e-9);
    EXPECT_EQ(t.IsActive(), c.active);
    // Passes frame 60, where the tween would have completed had it been left running.
    loop.RunFrames(40);
    EXPECT_TRUE(TakeJournal().empty()) << "nothing runs after the stop";
}

// Kill leaves the value where it is, while Kill(true) and Complete write the end value and report
// step and completion first. Complete(false) skips those two callbacks but still writes 10 and
// reports the kill. Pause, Rewind and Goto run no callback and keep the tween active.
INSTANTIATE_TEST_SUITE_P(
    Tween, StoppingATween,
    ::testing::Values(StopCase{"Kill", [](auto& h) { h.Kill(); }, {"30 t.kill"}, 5, false},
                      StopCase{"KillCompleting",
                               [](auto& h) { h.Kill(true); },
                               {"30 t.step", "30 t.complete", "30 t.kill"},
                               10,
                               false},
                      StopCase{"Complete",
                               [](auto& h) { h.Complete(); },
                               {"30 t.step", "30 t.complete", "30 t.kill"},
                               10,
                               false},
                      StopCase{"CompleteWithoutCallbacks",
                               [](auto& h) { h.Complete(false); },
                               {"30 t.kill"},
                               10,
                               false},
                      StopCase{"CompleteKeptWithoutAutoKill",
                               [](auto& h) {
                                   // Has to come before Complete, which would otherwise remove the
                                   // tween at once.
                                   h.SetAutoKill(false);
                                   h.Complete();
                               },
                               {"30 t.step", "30 t.complete"},
                               10,
                               true},
                      StopCase{"Pause", [](auto& h) { h.Pause(); }, {}, 5, true},
                      StopCase{"Rewind", [](auto& h) { h.Rewind(); }, {}, 0, true},
                      StopCase{"Goto", [](auto& h) { h.Goto(0.25); }, {}, 2.5, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, GotoTheEndCompletes) {
    Probe probe;
    auto t = Linear(probe, 1).SetAutoKill(false);
    Record(t, "t");
    t.Goto(1);
    // Jumping to the end starts and completes the tween, but reports no finished loop: there is no
    // step entry.
    EXPECT_EQ(TakeJournal(), (Strings{"0 t.start", "0 t.complete"}));
    EXPECT_TRUE(t.IsComplete());
    // The second argument makes it play on from the new position. Half a second is left, so it
    // completes 30 frames later.
    t.Goto(0.5, true);
    EXPECT_FALSE(t.IsComplete());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(FramesUntil([&] { return t.IsComplete(); }), 30);
}

TEST_F(TweenTest, PauseAndPlayHoldTheTime) {
    Probe probe;
    auto t = Linear(probe, 1);
    loop.RunFrames(10);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    loop.RunFrames(100);
    EXPECT_NEAR(t.Elapsed(), 10 * kFrame, 1e-9);
    t.TogglePause();
    // Ten of the 60 frames ran before the pause, so 50 are left; the 100 paused frames do not
    // count.
    EXPECT_EQ(FramesUntil([&] { return !t.IsActive(); }), 50);
}

TEST_F(TweenTest, RestartRunsTheDelayAgain) {
    Probe probe;
    int starts = 0;
    // Auto-kill is off so that the same tween can be restarted after each completion.
    auto t = Linear(probe, 0.5).SetDelay(0.25).SetAutoKill(false).OnStart([&] { ++starts; });
    EXPECT_EQ(FramesUntil([&] { return t.IsComplete(); }), 45);
    t.Restart();
    EXPECT_DOUBLE_EQ(probe.value, 0) << "back on the start at once";
    EXPECT_EQ(FramesUntil([&] { return t.IsComplete(); }), 45);
    // The second argument replaces the delay: 30 frames of delay plus 30 of movement make 60.
    t.Restart(true, 0.5);
    EXPECT_EQ(FramesUntil([&] { return t.IsComplete(); }), 60) << "the new delay applies";
    t.Restart(false);
    EXPECT_EQ(FramesUntil([&] { return t.IsComplete(); }), 30) << "delay skipped";
    // The first run and the three restarts each call OnStart once.
    EXPECT_EQ(starts, 4);
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStartAndStops) {
    Probe probe;
    int completes = 0;
    auto t = Linear(probe, 1).SetAutoKill(false).SetDelay(1).OnComplete([&] { ++completes; });
    // One second of delay and one of movement. The delay is there to show that neither the way
    // back nor the replay forward waits for it again.
    EXPECT_EQ(FramesUntil([&] { return t.IsComplete(); }), 120);
    t.PlayBackwards();
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(t.IsComplete());
    EXPECT_TRUE(t.IsBackwards());
    EXPECT_EQ(FramesUntil([&] { return !t.IsPlaying(); }), 60) << "no delay backwards";
    EXPECT_DOUBLE_EQ(probe.value, 0);
    EXPECT_FALSE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.PlayForward();
    EXPECT_EQ(FramesUntil([&] { return t.IsComplete(); }), 60);
    // Counts the two forward arrivals; the backward run to the start in between adds none.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, PlayBackwardsHalfway) {
    Probe probe;
    auto t = Linear(probe, 1);
    loop.RunFrames(30);
    // Turns around at 5. After 15 frames back the value is 2.5, and 15 more reach the start.
    // Auto-kill is on here, yet the tween stays.
    t.PlayBackwards();
    loop.RunFrames(15);
    EXPECT_NEAR(probe.value, 2.5, 1e-9);
    EXPECT_EQ(FramesUntil([&] { return !t.IsPlaying(); }), 15);
    EXPECT_TRUE(t.IsActive()) << "reaching the start backwards is not a completion";
}

struct ScaleCase {
    const char* name;
    double engineScale;
    double tweenScale;
    double allTweensScale;
    bool ignoreTimeScale;
    int expectedFrames;
};

class TimeScales : public TweenTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScales, ChangeHowFastATweenRuns) {
    const auto& c = GetParam();
    Time::SetTimeScale(c.engineScale);
    Tweens::SetTimeScale(c.allTweensScale);
    Probe probe;
    auto t = Linear(probe, 1).SetTimeScale(c.tweenScale).SetIgnoreTimeScale(c.ignoreTimeScale);
    EXPECT_EQ(FramesUntil([&] { return !t.IsActive(); }), c.expectedFrames);
}

// The scales multiply: 0.5 * 4 * 0.5 = 1 leaves the one-second tween at 60 frames. Ignoring the
// time scale takes out the engine's factor, so the tween runs even while the engine stands at 0.
INSTANTIATE_TEST_SUITE_P(Tween, TimeScales,
                         ::testing::Values(ScaleCase{"Plain", 1, 1, 1, false, 60},
                                           ScaleCase{"TweenTwice", 1, 2, 1, false, 30},
                                           ScaleCase{"EngineHalf", 0.5, 1, 1, false, 120},
                                           ScaleCase{"EngineHalfIgnored", 0.5, 1, 1, true, 60},
                                           ScaleCase{"EngineStoppedIgnored", 0, 1, 1, true, 60},
                                           ScaleCase{"AllTweensTwice", 1, 1, 2, false, 30},
                                           ScaleCase{"EverythingCombined", 0.5, 4, 0.5, false, 60}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, EngineTimeScaleZeroHoldsTweens) {
    Time::SetTimeScale(0);
    Probe probe;
    auto t = Linear(probe, 1);
    loop.RunFrames(100);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0);
    // The probe began at -1, so 0 proves that the start value was written although no time passed.
    EXPECT_EQ(probe.value, 0) << "started, but not moved";
}

TEST_F(TweenTest, HandlersMayKillAndCreateTweensWhileTweensUpdate) {
    Probe a;
    Probe b;
    Probe c;
    // Declared before the handler that captures them by reference, since they are assigned only
    // after that handler has been made.
    TweenHandle second;
    TweenHandle late;
    auto first = Linear(a, 1).OnUpdate([&] {
        if (Time::FrameCount() == 10) {
            // Tweens update in creation order, so `first` gets here before `second` has had its
            // turn. That leaves `second` with nine updates and the value 10 * 9 / 60 = 1.5.
            second.Kill();
            late = Linear(c, 1);
        }
    });
    second = Linear(b, 1);
    loop.RunFrames(10);
    EXPECT_FALSE(second.IsActive());
    EXPECT_NEAR(b.value, 10 * 9 * kFrame, 1e-9) << "killed before its own update in frame 10";
    EXPECT_EQ(c.writes, 0) << "made in frame 10, first advances in frame 11";
    loop.RunFrame();
    EXPECT_NEAR(c.value, 10 * kFrame, 1e-9);
    EXPECT_TRUE(first.IsActive());
}

TEST_F(TweenTest, HandlerMayKillItsOwnTween) {
    Probe probe;
    int updates = 0;
    TweenHandle t;
    t = Linear(probe, 1).OnUpdate([&] {
        if (++updates == 3) {
            // The tween is killed while its own update is still running, and must get neither a
            // fourth update nor a completion.
            t.Kill();
        }
    });
    Record(t, "t");
    loop.RunFrames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(TakeJournal(), (Strings{"1 t.start", "3 t.kill"}));
}

TEST_F(TweenTest, HandlersMayTakeOverTheirOwnTween) {
    Probe probe;
    int completes = 0;
    TweenHandle again;
    again = Linear(probe, 0.5).OnComplete([&] {
        if (++completes < 3) {
            // Restarting from the completion handler has to win over the auto-kill that would
            // follow. Three runs of 30 frames make 90, and the third completion lets the kill
            // happen.
            again.Restart();
        }
    });
    EXPECT_EQ(FramesUntil([&] { return !again.IsActive(); }), 90)
        << "restarted twice, then auto-killed";
    EXPECT_EQ(completes, 3);

    Probe back;
    TweenHandle pingPong;
    pingPong = Linear(back, 0.5).OnComplete([&] { pingPong.PlayBackwards(); });
    // 30 frames forward and 15 back leave the value at 5.
    loop.RunFrames(45);
    EXPECT_TRUE(pingPong.IsActive()) << "playing backwards instead of being auto-killed";
    EXPECT_NEAR(back.value, 5, 1e-9);

    Probe rewound;
    int steps = 0;
    TweenHandle once;
    once = Linear(rewound, 0.5).SetLoops(3).OnStepComplete([&] {
        ++steps;
        // Rewinding from the first step puts the tween back on its start and pauses it, so the two
        // remaining loops never run.
        once.Rewind();
    });
    loop.RunFrames(100);
    EXPECT_EQ(steps, 1);
    EXPECT_DOUBLE_EQ(rewound.value, 0);
    EXPECT_FALSE(once.IsPlaying());
}

TEST_F(TweenTest, ChildHandlerRestartingItsSequenceEndsThePass) {
    std::vector<std::string> seen;
    auto seq = Tweens::Sequence();
    int restarts = 0;
    seq.Append(Tweens::Float(0, 1, 0.25, nullptr).OnComplete([&] {
           seen.push_back("a");
           // Restarts on the first completion only; without this guard the sequence would never
           // get past its first child.
           if (restarts++ == 0) {
               seq.Restart();
           }
       }))
        .AppendCallback([&] { seen.push_back("cb"); });
    // The child completes in frame 15 and restarts the sequence, so the callback placed after it
    // must not run in that pass. The second pass runs through in frame 30, which gives a, a, cb.
    loop.RunFrames(40);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a", "cb"}));
}

TEST_F(TweenTest, KillAllFromAHandlerStopsTheRestOfTheFrame) {
    Probe a;
    Probe b;
    Linear(a, 1).OnUpdate([] {
        if (Time::FrameCount() == 5) {
            Tweens::KillAll();
        }
    });
    Linear(b, 1);
    loop.RunFrames(6);
    // `b` updates after `a`, so in frame 5 it is already gone: it had four updates and stands at
    // 10 * 4 / 60.
    EXPECT_NEAR(b.value, 10 * 4 * kFrame, 1e-9);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ThrowingHandlerIsLoggedAndTheTweenGoesOn) {
    Probe probe;
    // Throws on each update. An exception in a callback is caught and logged, and unlike one in a
    // setter it does not stop the tween.
    auto t = Linear(probe, 1).OnUpdate([] { throw std::runtime_error("boom"); });
    loop.RunFrames(60);
    EXPECT_FALSE(t.IsActive()) << "completed normally";
    EXPECT_DOUBLE_EQ(probe.value, 10);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front(), "Exception in a tween callback: boom");
}

TEST_F(TweenTest, ThrowingSetterKillsOnlyItsTween) {
    Probe probe;
    // A throwing setter ends its own tween on the first write, hence a single warning after two
    // frames, while the tween beside it keeps advancing.
    auto bad = Tweens::Float(0, 1, 1, [](double) { throw std::runtime_error("bad setter"); });
    auto good = Linear(probe, 1);
    loop.RunFrames(2);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_NEAR(probe.value, 20 * kFrame, 1e-9);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Exception in a tween update, the tween is killed: bad setter");
}

TEST_F(TweenTest, WholeNumbersCountUpToTheTarget) {
    std::vector<std::int64_t> values;
    // Large enough that single precision would lose the last digit, so the final value shows
    // whether the target is reached exactly.
    const std::int64_t big = 1'000'000'000'000'001;
    Tweens::Int64(0, big, 2, [&](std::int64_t v) { values.push_back(v); }).SetEase(Ease::InQuad);
    loop.RunFrames(120);
    ASSERT_EQ(values.size(), 120u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), big) << "the target exactly, once at the end";
    // Index 59 is frame 60 of 120. InQuad at 0.5 gives a quarter of the target; the tolerance of 1
    // allows for rounding to whole numbers.
    EXPECT_NEAR(static_cast<double>(values[59]), static_cast<double>(big / 4), 1)
        << "InQuad at half time";
}

TEST_F(TweenTest, SnappingRoundsEveryValue) {
    std::vector<double> values;
    Tweens::Float(0, 3.4, 1, [&](double v) { values.push_back(v); })
        .SetEase(Ease::Linear)
        .SetSnapping();
    loop.RunFrames(60);
    for (double v : values) {
        EXPECT_EQ(v, std::round(v));
    }
    // The end value is rounded too: 3.4 becomes 3.
    EXPECT_EQ(values.back(), 3);
    EXPECT_EQ(values[29], 2) << "1.7 rounds to 2";
}

TEST_F(TweenTest, RelativeAndFromModes) {
    double v = 5;
    auto get = [&] { return v; };
    auto set = [&](double x) { v = x; };
    // Relative adds the target to the value at the start: 5 + 10 = 15.
    Tweens::To<double>(get, set, 10, 1).SetRelative();
    loop.RunFrames(60);
    EXPECT_DOUBLE_EQ(v, 15);

    // From-mode swaps the ends: the value jumps to 100 and returns to the 15 it had before.
    Tweens::To<double>(get, set, 100, 1).From();
    EXPECT_DOUBLE_EQ(v, 100) << "from-mode writes its start at once";
    loop.RunFrames(60);
    EXPECT_DOUBLE_EQ(v, 15);

    // From(true) takes the start relative to the present value, 15 + 10 = 25, and returns to 15.
    Tweens::To<double>(get, set, 10, 1).From(true);
    EXPECT_DOUBLE_EQ(v, 25);
    loop.RunFrames(60);
    EXPECT_DOUBLE_EQ(v, 15);
}

TEST_F(TweenTest, StartValueCanBeGivenForAValueTween) {
    double v = 0;
    auto t = Tweens::To<double>([&] { return v; }, [&](double x) { v = x; }, 10, 1)
                 .SetEase(Ease::Linear);
    // Allowed before the tween has started, and written through the setter at once. Halfway from 4
    // to 10 is then 7.
    EXPECT_TRUE(Tweens::SetStartValue(t, 4.0));
    EXPECT_DOUBLE_EQ(v, 4);
    loop.RunFrames(30);
    EXPECT_NEAR(v, 7, 1e-9);
    EXPECT_FALSE(Tweens::SetStartValue(t, 1.0)) << "already started";
    EXPECT_FALSE(Tweens::SetStartValue(t, std::int64_t{1})) << "wrong type";
    // Each refused call logs a warning, and neither changes the tween.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(TweenTest, EaseByNameAndByCurve) {
    double byName = -1;
    // Names are matched without regard to case. A quarter of the way, InQuad gives 0.25 * 0.25 =
    // 0.0625.
    Tweens::Float(0, 1, 1, [&](double v) { byName = v; }).SetEase("inquad");
    double unknown = -1;
    // An unknown name logs a warning and keeps the ease set before it, so this one stays linear at
    // 0.25.
    Tweens::Float(0, 1, 1, [&](double v) { unknown = v; }).SetEase(Ease::Linear).SetEase("Wobbly");
    double curved = -1;
    // A curve over 0..2 seconds of key time, flat ends: the S-curve value at half way is 0.5,
    // at a quarter 0.15625.
    Tweens::Float(0, 1, 1, [&](double v) {
        curved = v;
    }).SetEase(AnimationCurve::EaseInOut(0, 0, 2, 1));
    // The curve's key times are stretched over the tween's duration: a quarter of the one-second
    // tween reads the two-second curve at 0.5.
    loop.RunFrames(15);
    EXPECT_NEAR(byName, 0.0625, 1e-9);
    EXPECT_NEAR(unknown, 0.25, 1e-9);
    EXPECT_NEAR(curved, 0.15625, 1e-9);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Tween: unknown ease 'Wobbly', the ease stays Linear");
}

TEST_F(TweenTest, QueriesOfAPlayingTween) {
    Probe probe;
    auto t = Linear(probe, 0.5).SetLoops(4).SetId("q");
    // 0.75 s is one full loop of 0.5 s and half of the second. Queries taking `false` look at the
    // current loop, 0.25 / 0.5 = 0.5; without it they cover all four loops, 0.75 / 2 = 0.375.
    loop.RunFrames(45);
    EXPECT_DOUBLE_EQ(t.Duration(), 2);
    EXPECT_DOUBLE_EQ(t.Duration(false), 0.5);
    EXPECT_NEAR(t.Elapsed(), 0.75, 1e-9);
    EXPECT_NEAR(t.Elapsed(false), 0.25, 1e-9);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.375, 1e-9);
    EXPECT_NEAR(t.ElapsedPercentage(false), 0.5, 1e-9);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_EQ(t.Loops(), 4);
    EXPECT_EQ(t.Id(), "q");
    t.Kill();
    EXPECT_FALSE(t.IsPlaying());
    // A handle that never had a tween answers with zero or false, so callers need no check first.
    EXPECT_EQ(TweenHandle().Duration(), 0);
    EXPECT_FALSE(TweenHandle().IsActive());
}

// A plain TEST, because the fixture would bring its own loop. It therefore installs a log sink
// itself.
TEST(TweenWithoutLoop, NothingIsMade) {
    std::vector<std::string> lines;
    PlatformLog::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto t = Tweens::Float(0, 1, 1, [](double) {});
    // The sink captures a local vector by reference, so it is taken out before the test ends.
    PlatformLog::SetSink({});
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Tween: no frame loop is running, the tween is dropped"}));
    EXPECT_EQ(Tweens::KillAll(), 0);
}

// Also without the fixture: the first loop must be destroyed, and its tweens with it, before a
// second one is made.
TEST(TweenManagerLifetime, TweensGoWithTheirLoop) {
    TweenHandle survivor;
    int kills = 0;
    {
        ManualClock clock;
        Loop loop(clock);
        survivor = Tweens::Float(0, 1, 10, [](double) {}).OnKill([&] { ++kills; });
        loop.RunFrames(3);
        EXPECT_EQ(Tweens::ActiveCount(), 1);
    }
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(kills, 0) << "loop teardown runs no callbacks";
    ManualClock clock;
    Loop loop(clock);
    EXPECT_EQ(Tweens::ActiveCount(), 0) << "a new loop has a new manager";
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

}  // namespace
}  // namespace tweentest

namespace tweentest {
namespace {

TEST_F(TweenTest, SetterMayEndItsOwnTween) {
    TweenHandle self;
    std::vector<double> seen;
    // The setter's closure must stay alive until the call returns, even though Kill runs inside
    // it. Were it freed by Kill, reading this capture afterwards would touch destroyed memory.
    int captured = 7;  // a capture the setter reads after ending the tween
    self = Tweens::Float(0, 1, 1.0, [&self, &seen, captured](double v) {
        self.Kill();
        seen.push_back(v + captured);
    });
    loop.RunFrames(3);
    EXPECT_EQ(seen.size(), 1u) << "the killed tween writes no more values";
    EXPECT_FALSE(self.IsActive());
}

}  // namespace
}  // namespace tweentest
