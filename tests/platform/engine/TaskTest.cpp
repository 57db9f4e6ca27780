/*
 * Checks how coroutine tasks, completion sources, delays and the loop's dispatcher work together.
 * A coroutine here runs at once up to its first wait on a pending task and goes on in a later turn
 * of the loop, so the tests complete or abandon a source, step the loop and then look at the task.
 * The helper coroutines write to logs that belong to the test, which shows how far a frame got and
 * when it was freed. Failures travel the same way as results: they are stored in the task and
 * thrown by Result().
 */
#include <stdexcept>
#include <string_view>
#include <thread>

#include "EngineFixture.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

namespace enginetest {
namespace {

// Takes the task, not the source: a frame holding its own completer would never be freed.
Task<int> AwaitSource(Task<int> task, std::vector<std::string>* log) {
    // Written inside the call itself, before the caller gets its task back.
    log->push_back("before");
    int value = co_await task;
    log->push_back("after " + std::to_string(value));
    co_return value * 2;
}

TEST_F(EngineTest, TaskResumesOnTheNextDispatcherTurnNotInsideTheCompleter) {
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<int> task = AwaitSource(source.GetTask(), &log);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    source.SetResult(21);
    EXPECT_EQ(log.size(), 1u) << "must not resume inside SetResult";
    EXPECT_FALSE(task.IsCompleted());
    loop.RunFrame();
    EXPECT_EQ(log.back(), "after 21");
    ASSERT_TRUE(task.IsCompleted());
    // 21 from the source, doubled by the coroutine.
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(EngineTest, AwaitingACompletedTaskContinuesAtOnce) {
    // No frame is run in this test, so a wait that went through the dispatcher would leave the
    // task incomplete.
    auto run = []() -> Task<int> { co_return co_await Task<int>::FromResult(5); };
    Task<int> task = run();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
}

Task<int> FailAfter(double seconds) {
    // The wait puts the throw in a later turn, so it ends up in the task and not in the caller.
    co_await Delay(seconds);
    throw std::runtime_error("member failed");
}

Task<int> ValueAfter(double seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

TEST_F(EngineTest, WhenAllWaitsForEveryMemberThenFailsWithTheFirstFailure) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(0.5, 1));
    tasks.push_back(FailAfter(0.1));
    tasks.push_back(ValueAfter(1.0, 3));
    Task<std::vector<int>> all = WhenAll(tasks);
    // At 0.6 s the second member has failed (0.1 s) and the first is done (0.5 s), but the third
    // needs 1.0 s. The next 0.6 s take the clock past that.
    loop.RunFor(0.6);
    EXPECT_FALSE(all.IsCompleted()) << "the slowest member is still running";
    loop.RunFor(0.6);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::runtime_error);
    // The failure did not cut the slower member short.
    EXPECT_TRUE(tasks[2].IsCompleted());
}

TEST_F(EngineTest, WhenAllCollectsResultsInOrder) {
    Task<std::vector<int>> all =
        WhenAll(std::vector<Task<int>>{ValueAfter(0.3, 1), ValueAfter(0.1, 2)});
    loop.RunUntil([&] { return all.IsCompleted(); }, 1.0);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

TEST_F(EngineTest, DelayZeroCompletesNextFrame) {
    Task<void> delay = Delay(0);
    EXPECT_FALSE(delay.IsCompleted());
    loop.RunFrame();
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(EngineTest, DelayRunsOnEngineTime) {
    Task<void> delay = Delay(1.0);
    loop.RunFor(0.95);
    EXPECT_FALSE(delay.IsCompleted());
    // 0.95 and 0.05 add up to just the delay, so the task must complete on reaching its time, not
    // a step after it.
    loop.RunFor(0.05);
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(EngineTest, AbandonedSourceResumesAwaiterWithBrokenPromise) {
    std::vector<std::string> log;
    Task<int> task;
    {
        // Destroyed at the end of the block without a result, which abandons the waiting
        // coroutine.
        TaskCompletionSource<int> source;
        task = AwaitSource(source.GetTask(), &log);
    }
    loop.RunFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), BrokenPromise);
}

// Records its own end: the frame that holds it was freed.
struct FrameEnd {
    std::vector<std::string>* log;
    ~FrameEnd() { log->push_back("freed"); }
};

Task<int> AwaitWithEnd(Task<int> task, std::vector<std::string>* log) {
    FrameEnd end{log};
    // Two frames hang on one source: the inner waits for the source, the outer for the inner.
    // Letting go of the source has to reach both.
    const int value = co_await AwaitSource(std::move(task), log);
    log->push_back("outer after " + std::to_string(value));
    co_return value;
}

TEST_F(EngineTest, ADroppedSourceFreesItsAwaitersWithoutResumingThem) {
    std::vector<std::string> dropped;
    std::vector<std::string> abandoned;
    TaskCompletionSource<int> kept;
    Task<int> resumed = AwaitWithEnd(kept.GetTask(), &abandoned);
    Task<int> freed;
    {
        TaskCompletionSource<int> source;
        freed = AwaitWithEnd(source.GetTask(), &dropped);
        DropAwaiters drop;
        EXPECT_TRUE(DropAwaiters::Active());
        // Assigning a new source destroys the old one while the drop scope is active.
        source = TaskCompletionSource<int>();
        // Inner and outer frame are gone at once, neither ran on.
        EXPECT_EQ(dropped, (std::vector<std::string>{"before", "freed"}));
    }
    EXPECT_FALSE(DropAwaiters::Active());
    kept = TaskCompletionSource<int>();
    EXPECT_EQ(abandoned, (std::vector<std::string>{"before"}));  // resumed on a later turn
    // The inner frame resumes in one turn and completes its task; the outer one, posted during
    // that turn, needs the next.
    loop.RunFrames(2);
    EXPECT_EQ(dropped, (std::vector<std::string>{"before", "freed"}));
    EXPECT_TRUE(freed.IsCompleted());
    EXPECT_THROW(freed.Result(), BrokenPromise);
    // Outside the scope an abandoned source resumes its awaiters with BrokenPromise.
    EXPECT_EQ(abandoned, (std::vector<std::string>{"before", "freed"}));
    EXPECT_THROW(resumed.Result(), BrokenPromise);
}

TEST_F(EngineTest, ForgottenTaskFailureIsLoggedOnItsChannelAndTheLoopGoesOn) {
    std::vector<std::string> lines;
    auto previous =
        PlatformLog::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    FailAfter(0).Forget();
    FailAfter(0).Forget("startup");
    loop.RunFrames(2);
    Task<void> after = Delay(0);
    loop.RunFrames(2);
    // Put back before the assertions: a failing ASSERT leaves the test, and the sink writes to the
    // local lines.
    PlatformLog::SetSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Unhandled exception in a fire-and-forget task: member failed");
    EXPECT_EQ(lines[1], "[startup] Unhandled exception in a fire-and-forget task: member failed");
    EXPECT_TRUE(after.IsCompleted());
}

TEST_F(EngineTest, PendingTasksAreReleasedWhenTheLoopShutsDown) {
    // Leak checking under the sanitizer preset is what makes this test bite.
    ValueAfter(100, 1).Forget();
    // Gets no result, so its awaiter is still pending when the test ends, like the 100 s delay
    // above.
    TaskCompletionSource<int> never;
    std::vector<std::string> log;
    AwaitSource(never.GetTask(), &log).Forget();
    loop.RunFrame();
}

TEST_F(EngineTest, DispatcherRunsWorkPostedFromAnotherThreadOnTheNextTurn) {
    std::thread::id ranOn;
    std::thread worker(
        [&] { loop.GetDispatcher().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the post has happened before Pending() is read.
    worker.join();
    EXPECT_EQ(loop.GetDispatcher().Pending(), 1u);
    loop.RunFrame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(EngineTest, WorkPostedWhileDrainingWaitsForTheNextTurn) {
    int runs = 0;
    // Posts itself again on each run. A dispatcher that drained until empty would not return from
    // the first frame; one run for each frame gives 3.
    std::function<void()> again = [&] {
        ++runs;
        loop.GetDispatcher().Post(again);
    };
    loop.GetDispatcher().Post(again);
    loop.RunFrames(3);
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace enginetest
