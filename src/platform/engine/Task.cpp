/*
 * Carries a task's outcome to whoever waits for it. A state gathers suspended coroutines and
 * callbacks until it ends by value, failure or abandonment. Finish then hands them to the current
 * loop's dispatcher, or destroys the waiting frames when no loop can run them. The observed and
 * forgotten flags decide whether a failure is logged, and at which point.
 */
#include "platform/engine/Task.h"

#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/internal/LoopState.h"

namespace platform::engine {
namespace internal {
namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// A loop that can still run what we hand it; none while it shuts down.
Loop* LiveLoop() {
    Loop* loop = Loop::Current();
    return loop && !loop->State().ShuttingDown() ? loop : nullptr;
}

// A depth rather than a flag, so the end of an inner scope leaves the outer one in force.
int g_dropDepth = 0;

std::string ForgottenFailure(std::string_view channel, const std::exception_ptr& error) {
    const std::string line = "Unhandled exception in a fire-and-forget task: " + Describe(error);
    return channel.empty() ? line : "[" + std::string(channel) + "] " + line;
}

}  // namespace

TaskStateBase::~TaskStateBase() {
    // A forgotten task is left out because Fail or MarkForgotten has already logged its error.
    if (_error && !_observed && !_forgotten) {
        PlatformLog::Write(LogLevel::Exception, "Unobserved task failure: " + Describe(_error));
    }
    for (auto handle : _continuations) {
        handle.destroy();
    }
}

void TaskStateBase::AddCallback(std::function<void()> callback) {
    if (!_done) {
        _callbacks.push_back(std::move(callback));
        return;
    }
    // Posted although the task is done, so the callback never runs inside its caller; without a
    // live loop it is dropped.
    if (Loop* loop = LiveLoop()) {
        loop->GetDispatcher().Post(std::move(callback));
    }
}

void TaskStateBase::Fail(std::exception_ptr error) {
    _error = std::move(error);
    if (_forgotten) {
        PlatformLog::Write(LogLevel::Exception, ForgottenFailure(_channel, _error));
    }
    Finish();
}

void TaskStateBase::Abandon() {
    if (_done) {
        return;
    }
    if (LiveLoop() && !DropAwaiters::Active()) {
        _observed = true;  // nobody will see it but the awaiters
        Fail(std::make_exception_ptr(BrokenPromise()));
        return;
    }
    _done = true;
    _error = std::make_exception_ptr(BrokenPromise());
    _observed = true;
    // Destroying a frame destroys its promise, which abandons that task's own state in turn, so
    // the teardown climbs the chain of awaiting frames. The list is emptied first so the
    // destructor cannot destroy a handle again.
    auto continuations = std::move(_continuations);
    _continuations.clear();
    _callbacks.clear();
    for (auto handle : continuations) {
        handle.destroy();
    }
}

void TaskStateBase::MarkForgotten(std::string_view channel) {
    _forgotten = true;
    _channel = std::string(channel);
    // A task starts at once and may have failed before Forget was called; Fail logged nothing
    // then, so it is done here.
    if (_done && _error && !_observed) {
        _observed = true;
        PlatformLog::Write(LogLevel::Exception, ForgottenFailure(_channel, _error));
    }
}

void TaskStateBase::RethrowIfFaulted() {
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void TaskStateBase::Finish() {
    _done = true;
    auto continuations = std::move(_continuations);
    _continuations.clear();
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    Loop* loop = LiveLoop();
    for (auto handle : continuations) {
        if (loop) {
            loop->GetDispatcher().PostResume(handle);
        } else {
            handle.destroy();
        }
    }
    if (loop) {
        for (auto& callback : callbacks) {
            loop->GetDispatcher().Post(std::move(callback));
        }
    }
}

}  // namespace internal

DropAwaiters::DropAwaiters() {
    ++internal::g_dropDepth;
}

DropAwaiters::~DropAwaiters() {
    --internal::g_dropDepth;
}

bool DropAwaiters::Active() {
    return internal::g_dropDepth > 0;
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstError;
    // The tasks are already running, so awaiting them in turn takes about as long as the slowest.
    // If the second and fourth fail, the second's error is kept even when the fourth failed
    // earlier.
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

Task<void> Delay(double seconds) {
    TaskCompletionSource<void> source;
    Task<void> task = source.GetTask();
    Loop* loop = Loop::Current();
    if (!loop) {
        throw std::logic_error("Delay needs a running loop");
    }
    // The timer's copy of the source keeps the task pending after this returns; destroying that
    // copy unfired would abandon the task.
    loop->State().AddTimer(seconds, false, [source]() mutable { source.SetResult(); });
    return task;
}

}  // namespace platform::engine
