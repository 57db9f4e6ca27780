#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FoundationFixture.h"
#include "foundation/ActionWaiter.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Time.h"

namespace foundationtest {
namespace {

namespace ExtensionMethods = foundation::ExtensionMethods;
using foundation::Action;
using platform::engine::FramePhase;
using platform::engine::Object;
using platform::engine::Time;

// Frame counts below are at 60 frames per second: a delay of 0.1 s ends in the sixth frame
// after the one it starts in.
class DelayedActionsTest : public LoopTest {
protected:
    Host& host = Object::Create("Root").AddComponent<Host>();
    std::vector<std::int64_t> calls;

    Action Recorder() {
        return [this] { calls.push_back(Time::FrameCount()); };
    }
};

enum class Scheduler { Plain, WithId };

struct TimerCase {
    const char* name;
    Scheduler scheduler;
    bool instant;
    int loops;
    std::vector<std::int64_t> callFrames;  // over 40 frames; frame 0 is the scheduling call
    bool pendingAfter;
};

void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << c.name;
}

class DelayedActionTimers : public DelayedActionsTest,
                            public ::testing::WithParamInterface<TimerCase> {};

TEST_P(DelayedActionTimers, CallTheActionAtTheInterval) {
    const TimerCase& c = GetParam();
    if (c.scheduler == Scheduler::Plain) {
        ExtensionMethods::DelayAction(host, Recorder(), 0.1, c.loops, c.instant);
    } else {
        ExtensionMethods::DelayActionWithId(host, "timer", Recorder(), 0.1, c.loops, c.instant);
    }
    loop.RunFrames(40);
    EXPECT_EQ(calls, c.callFrames);
    const bool pending = c.scheduler == Scheduler::Plain
                             ? ExtensionMethods::DelayedActionCount(host) == 1
                             : ExtensionMethods::HasDelayedActionWithId(host, "timer");
    EXPECT_EQ(pending, c.pendingAfter) << "entries live exactly as long as their routine";
}

INSTANTIATE_TEST_SUITE_P(
    Timers, DelayedActionTimers,
    ::testing::Values(
        TimerCase{"Once", Scheduler::Plain, false, 1, {6}, false},
        TimerCase{"InstantOnceCallsTwice", Scheduler::Plain, true, 1, {0, 6}, false},
        TimerCase{"ThreeTimes", Scheduler::Plain, false, 3, {6, 12, 18}, false},
        TimerCase{"InstantThreeTimes", Scheduler::Plain, true, 3, {0, 6, 12, 18}, false},
        TimerCase{"ZeroLoopsNever", Scheduler::Plain, false, 0, {}, false},
        TimerCase{"InstantZeroLoopsOnlyNow", Scheduler::Plain, true, 0, {0}, false},
        TimerCase{"Forever", Scheduler::Plain, false, -1, {6, 12, 18, 24, 30, 36}, true},
        TimerCase{"IdOnce", Scheduler::WithId, false, 1, {6}, false},
        TimerCase{"IdInstantOnceIsOneCallNow", Scheduler::WithId, true, 1, {0}, false},
        TimerCase{
            "IdInstantThreeTimesCallsFour", Scheduler::WithId, true, 3, {0, 6, 12, 18}, false},
        TimerCase{"IdZeroLoopsNever", Scheduler::WithId, false, 0, {}, false},
        TimerCase{
            "IdInstantForever", Scheduler::WithId, true, -1, {0, 6, 12, 18, 24, 30, 36}, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DelayedActionsTest, ZeroDelayWaitsForTheNextFrameEachTime) {
    ExtensionMethods::DelayAction(host, Recorder(), 0.0, 3);
    EXPECT_TRUE(calls.empty());
    loop.RunFrames(5);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{1, 2, 3}));
}

// --- Ids

TEST_F(DelayedActionsTest, SameIdOnOneHostLeavesOnlyTheSecondTimer) {
    int first = 0;
    int second = 0;
    ExtensionMethods::DelayActionWithId(
        host, "userdata-update", [&] { ++first; }, 0.1, -1);
    ExtensionMethods::DelayActionWithId(
        host, "userdata-update", [&] { ++second; }, 0.1, -1);
    loop.RunFrames(13);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(DelayedActionsTest, SameIdOnTwoHostsGivesTwoTimers) {
    auto& other = Object::Create("Other").AddComponent<Host>();
    int a = 0;
    int b = 0;
    ExtensionMethods::DelayActionWithId(
        host, "piggytimerid", [&] { ++a; }, 0.1, 1);
    ExtensionMethods::DelayActionWithId(
        other, "piggytimerid", [&] { ++b; }, 0.1, 1);
    loop.RunFrames(7);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(DelayedActionsTest, InstantOnceTurnsAPendingTimerIntoOneImmediateCall) {
    int late = 0;
    int now = 0;
    ExtensionMethods::DelayActionWithId(
        host, "offerblocker", [&] { ++late; }, 0.1);
    const auto handle = ExtensionMethods::DelayActionWithId(
        host, "offerblocker", [&] { ++now; }, 0.1, 1, true);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(ExtensionMethods::HasDelayedActionWithId(host, "offerblocker"));
    loop.RunFrames(10);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(now, 1);
}

TEST_F(DelayedActionsTest, IdsAreCaseSensitive) {
    int a = 0;
    int b = 0;
    ExtensionMethods::DelayActionWithId(
        host, "BgAnim", [&] { ++a; }, 0.1);
    ExtensionMethods::DelayActionWithId(
        host, "bganim", [&] { ++b; }, 0.1);
    loop.RunFrames(7);
    EXPECT_EQ(a + b, 2);
}

TEST_F(DelayedActionsTest, ClearingAFiredTimerDoesNothing) {
    ExtensionMethods::DelayActionWithId(host, "slot_win_wallet_update_delay", Recorder(), 0.1);
    loop.RunFrames(7);
    ASSERT_EQ(calls.size(), 1u);
    ExtensionMethods::ClearDelayedActionWithId(host, "slot_win_wallet_update_delay");
    ExtensionMethods::ClearDelayedActionWithId(host, "slot_win_wallet_update_delay");
    ExtensionMethods::ClearDelayedActionWithId(host, "never-scheduled");
    EXPECT_FALSE(ExtensionMethods::HasDelayedActionWithId(host, "slot_win_wallet_update_delay"));
}

TEST_F(DelayedActionsTest, ClearingAPendingTimerById) {
    ExtensionMethods::DelayActionWithId(host, "collect-me", Recorder(), 0.1, -1);
    loop.RunFrames(7);
    ExtensionMethods::ClearDelayedActionWithId(host, "collect-me");
    loop.RunFrames(20);
    EXPECT_EQ(calls, std::vector<std::int64_t>{6});
}

TEST_F(DelayedActionsTest, AnActionMayReplaceItsOwnTimer) {
    std::function<void()> publish = [&] {
        calls.push_back(Time::FrameCount());
        ExtensionMethods::DelayActionWithId(host, "chain", publish, 0.1);
    };
    ExtensionMethods::DelayActionWithId(host, "chain", publish, 0.1);
    loop.RunFrames(19);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{6, 12, 18}));
    EXPECT_TRUE(ExtensionMethods::HasDelayedActionWithId(host, "chain"));
}

// --- Clearing by action

class Ticker : public platform::engine::Component {
public:
    int ticks = 0;
    int tocks = 0;
    void Tick() { ++ticks; }
    void Tock() { ++tocks; }
};

TEST_F(DelayedActionsTest, ClearDelayedActionMatchesTheSameMethodOnTheSameObject) {
    auto& ticker = Object::Create("Ticker").AddComponent<Ticker>();
    auto& other = Object::Create("Other").AddComponent<Ticker>();
    ExtensionMethods::DelayAction(host, Action(&ticker, &Ticker::Tick), 0.1, -1);
    ExtensionMethods::DelayAction(host, Action(&ticker, &Ticker::Tock), 0.1, -1);
    ExtensionMethods::DelayAction(host, Action(&other, &Ticker::Tick), 0.1, -1);

    ExtensionMethods::ClearDelayedAction(host, Action(&ticker, &Ticker::Tick));
    loop.RunFrames(7);
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_EQ(ticker.tocks, 1);
    EXPECT_EQ(other.ticks, 1);
    EXPECT_EQ(ExtensionMethods::DelayedActionCount(host), 2u);
}

TEST_F(DelayedActionsTest, ClearDelayedActionOfACallableNeedsItsCopy) {
    Action callable = Recorder();
    ExtensionMethods::DelayAction(host, callable, 0.1);
    ExtensionMethods::ClearDelayedAction(host, Recorder());
    EXPECT_EQ(ExtensionMethods::DelayedActionCount(host), 1u)
        << "another callable is another action";
    ExtensionMethods::ClearDelayedAction(host, callable);
    ExtensionMethods::DelayAction(host, Action::Keyed("refresh", Recorder()), 0.1);
    ExtensionMethods::ClearDelayedAction(host, Action::Keyed("refresh", [] {}));
    loop.RunFrames(10);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedActionsTest, ClearDelayedActionOnlyTouchesItsHost) {
    auto& other = Object::Create("Other").AddComponent<Host>();
    Action action = Recorder();
    ExtensionMethods::DelayAction(other, action, 0.1);
    ExtensionMethods::ClearDelayedAction(host, action);
    loop.RunFrames(7);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelayedActionsTest, ClearAllDelayedActionsStopsEveryTimerOfTheHostOnly) {
    auto& other = Object::Create("Other").AddComponent<Host>();
    int others = 0;
    ExtensionMethods::DelayAction(host, Recorder(), 0.1, -1);
    ExtensionMethods::DelayActionWithId(host, "switchbooster", Recorder(), 0.1, -1);
    ExtensionMethods::DelayActionByFrame(host, Recorder(), 3);
    ExtensionMethods::DelayActionWithId(
        other, "switchbooster", [&] { ++others; }, 0.1, -1);
    ExtensionMethods::ClearAllDelayedActions(host);
    EXPECT_EQ(ExtensionMethods::DelayedActionCount(host), 0u);
    EXPECT_FALSE(ExtensionMethods::HasDelayedActionWithId(host, "switchbooster"));
    loop.RunFrames(13);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(others, 2);
}

// --- Hosts

TEST_F(DelayedActionsTest, DeactivatingTheHostEndsItsTimersForGood) {
    ExtensionMethods::DelayAction(host, Recorder(), 0.1, -1);
    ExtensionMethods::DelayActionWithId(host, "updateTime", Recorder(), 0.1, -1);
    loop.RunFrames(7);
    EXPECT_EQ(calls.size(), 2u);
    host.GetObject().SetActive(false);
    EXPECT_EQ(ExtensionMethods::DelayedActionCount(host), 0u);
    EXPECT_FALSE(ExtensionMethods::HasDelayedActionWithId(host, "updateTime"));
    loop.RunFrames(7);
    host.GetObject().SetActive(true);
    loop.RunFrames(20);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DelayedActionsTest, AnInactiveHostRunsNothingButTheInstantCall) {
    host.GetObject().SetActive(false);
    EXPECT_FALSE(ExtensionMethods::DelayAction(host, Recorder(), 0.1));
    EXPECT_FALSE(ExtensionMethods::DelayActionWithId(host, "id", Recorder(), 0.1, 3, true));
    EXPECT_FALSE(ExtensionMethods::DelayActionByFrame(host, Recorder(), 1));
    host.GetObject().SetActive(true);
    loop.RunFrames(30);
    EXPECT_EQ(calls, std::vector<std::int64_t>{0});
}

TEST_F(DelayedActionsTest, ADestroyedHostNeverCalls) {
    auto& scene = Object::Create("Scene");
    auto& sceneHost = scene.AddComponent<Host>();
    ExtensionMethods::DelayAction(sceneHost, Recorder(), 0.1, -1);
    ExtensionMethods::DelayActionWithId(sceneHost, "BgAnim", Recorder(), 0.1, -1);
    Object::Destroy(scene);
    loop.RunFrames(20);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedActionsTest, AMethodActionOnADestroyedObjectDoesNothing) {
    auto& object = Object::Create("Ticker");
    auto& ticker = object.AddComponent<Ticker>();
    ExtensionMethods::DelayAction(host, Action(&ticker, &Ticker::Tick), 0.1);
    Object::DestroyImmediate(object);
    loop.RunFrames(7);
    EXPECT_EQ(ExtensionMethods::DelayedActionCount(host), 0u);
}

// --- Frames and fixed steps

TEST_F(DelayedActionsTest, ByFrameWaitsForEndsOfFrames) {
    std::vector<std::pair<std::int64_t, FramePhase>> seen;
    auto record = [&] { seen.emplace_back(Time::FrameCount(), loop.Phase()); };
    ExtensionMethods::DelayActionByFrame(host, record, 0);
    ExtensionMethods::DelayActionByFrame(host, record, -1);
    EXPECT_EQ(seen.size(), 2u) << "0 frames or less: at once";
    EXPECT_EQ(ExtensionMethods::DelayedActionCount(host), 0u);
    ExtensionMethods::DelayActionByFrame(host, record, 1);
    ExtensionMethods::DelayActionByFrame(host, record, 3);
    loop.RunFrames(5);
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::int64_t, FramePhase>>{{0, FramePhase::Idle},
                                                                {0, FramePhase::Idle},
                                                                {1, FramePhase::EndOfFrame},
                                                                {3, FramePhase::EndOfFrame}}));
}

TEST_F(DelayedActionsTest, ByFrameAskedDuringAFrameEndsThatFrame) {
    struct Scheduler : platform::engine::Component {
        std::vector<std::int64_t>* calls = nullptr;
        void Update() override {
            if (Time::FrameCount() == 2) {
                ExtensionMethods::DelayActionByFrame(
                    *this, [this] { calls->push_back(Time::FrameCount()); }, 1);
            }
        }
    };
    Object::Create("Scheduler").AddComponent<Scheduler>().calls = &calls;
    loop.RunFrames(5);
    EXPECT_EQ(calls, std::vector<std::int64_t>{2});
}

TEST_F(DelayedActionsTest, NextFixedUpdateRunsInTheNextFixedStep) {
    bool inFixedStep = false;
    ExtensionMethods::DelayActionNextFixedUpdate(host, [&] {
        calls.push_back(Time::FrameCount());
        inFixedStep = Time::InFixedStep();
    });
    EXPECT_TRUE(calls.empty());
    loop.RunFrames(5);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(inFixedStep);
}

// --- Failures

TEST_F(DelayedActionsTest, AThrowingActionEndsItsTimer) {
    ExtensionMethods::DelayActionWithId(
        host, "broken",
        [&] {
            calls.push_back(Time::FrameCount());
            throw std::runtime_error("boom");
        },
        0.1, -1);
    loop.RunFrames(20);
    EXPECT_EQ(calls, std::vector<std::int64_t>{6});
    EXPECT_FALSE(ExtensionMethods::HasDelayedActionWithId(host, "broken"));
    EXPECT_EQ(
        log.Take(),
        (std::vector<LogLine>{{LogLevel::Exception, "Exception in routine on 'Root': boom"}}));
}

TEST_F(DelayedActionsTest, AThrowingInstantCallRaisesIntoTheCaller) {
    EXPECT_THROW(ExtensionMethods::DelayAction(
                     host, [] { throw std::runtime_error("now"); }, 0.1, 1, true),
                 std::runtime_error);
    EXPECT_EQ(ExtensionMethods::DelayedActionCount(host), 0u);
}

TEST_F(DelayedActionsTest, AnEmptyActionIsRefused) {
    EXPECT_THROW(ExtensionMethods::DelayAction(host, Action(), 1.0), std::invalid_argument);
    EXPECT_THROW(ExtensionMethods::DelayActionWithId(host, "x", Action(), 1.0),
                 std::invalid_argument);
}

// --- ActionWaiter

TEST(ActionWaiterTest, FinishesOnceAfterTheLastSuccess) {
    foundation::ActionWaiter waiter;
    int finished = 0;
    waiter.OnFinished.Subscribe([&] { ++finished; });
    auto first = waiter.WaitFor<bool>();
    auto second = waiter.WaitFor<int>([](const int& v) { return v > 0; });
    first(true);
    EXPECT_EQ(finished, 0);
    second(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(waiter.WaitCount(), 0);
}

TEST(ActionWaiterTest, ARejectedValueRaisesErrorWithTheWaitsId) {
    foundation::ActionWaiter waiter;
    int finished = 0;
    std::vector<int> errors;
    waiter.OnFinished.Subscribe([&] { ++finished; });
    waiter.OnError.Subscribe([&](int id) { errors.push_back(id); });
    auto first = waiter.WaitFor<std::string>();
    auto second = waiter.WaitFor<std::string>([](const std::string& s) { return !s.empty(); });
    first("ok");
    second("");
    EXPECT_EQ(errors, std::vector<int>{2});
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(waiter.WaitCount(), 1);
    second("done");
    EXPECT_EQ(finished, 1);
}

TEST(ActionWaiterTest, ACallbackCountsEachCallAndOutlivesItsWaiterSafely) {
    std::function<void(int)> callback;
    {
        foundation::ActionWaiter waiter;
        callback = waiter.WaitFor<int>();
        waiter.WaitFor<int>();
        callback(1);
        callback(1);
        EXPECT_EQ(waiter.WaitCount(), 0);
    }
    callback(1);
}

}  // namespace
}  // namespace foundationtest
