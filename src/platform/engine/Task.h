#pragma once
// Task<T>: an awaitable result of a long operation, as a C++20 coroutine.
//
//   Task<int> LoadCount() {
//       co_await Delay(1.0);            // one second of engine time
//       co_return 42;
//   }
//   Task<void> Run() {
//       int n = co_await LoadCount();
//       auto all = co_await WhenAll(std::vector<Task<int>>{LoadCount(), LoadCount()});
//   }
//   Run().Forget("startup");            // fire and forget: a failure is logged on its channel
//
//   TaskCompletionSource<std::string> source;  // for callback APIs
//   api.Get([source](std::string body) mutable { source.SetResult(std::move(body)); });
//   std::string body = co_await source.GetTask();
//
// Rules:
// - A task starts running at once, inside the call that makes it, up to its first wait.
// - A task that waits is resumed on the main thread through the loop's Dispatcher, never
//   inside the call of whoever completed what it waited for. Awaiting a task that has
//   already completed continues at once.
// - Exceptions travel to the awaiter. A failed task nobody awaited is logged when it
//   completes (Forget) or when its last reference goes (otherwise).
// - When the last TaskCompletionSource of a task goes without a result, or a task's frame is
//   destroyed before it completed, its awaiters resume with BrokenPromise. While the loop
//   shuts down, or while a DropAwaiters lives, they are destroyed instead (their frames are
//   freed, never resumed; the frames that awaited them go the same way).
// - Main thread only.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::engine {

class BrokenPromise : public std::runtime_error {
public:
    BrokenPromise() : std::runtime_error("the awaited operation was abandoned") {}
};

namespace internal {

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    bool Done() const { return _done; }
    bool Faulted() const { return _error != nullptr; }
    std::exception_ptr Error() const { return _error; }

    void AddContinuation(std::coroutine_handle<> handle) { _continuations.push_back(handle); }
    void AddCallback(std::function<void()> callback);
    void Fail(std::exception_ptr error);
    void Abandon();
    void MarkObserved() { _observed = true; }
    void MarkForgotten(std::string_view channel);
    void RethrowIfFaulted();

protected:
    void Finish();

private:
    std::vector<std::coroutine_handle<>> _continuations;
    std::vector<std::function<void()>> _callbacks;
    std::exception_ptr _error;
    std::string _channel;
    bool _done = false;
    bool _observed = false;
    bool _forgotten = false;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    void SetValue(T value) {
        _value.emplace(std::move(value));
        Finish();
    }
    const T& Value() {
        MarkObserved();
        RethrowIfFaulted();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void SetValue() { Finish(); }
    void Value() {
        MarkObserved();
        RethrowIfFaulted();
    }
};

}  // namespace internal

template <class T>
class Task;

// While one lives, work that is abandoned (a completion source or a task frame destroyed
// without a result) frees its awaiters instead of resuming them with BrokenPromise. For calls
// whose callers must never go on, for example one swallowed by a popup that reloads the app:
//
//   {
//       DropAwaiters drop;
//       _swallowedCalls.clear();       // their awaiting frames are destroyed, not resumed
//   }
//
// Scopes nest. Main thread only.
class DropAwaiters {
public:
    DropAwaiters();
    ~DropAwaiters();
    DropAwaiters(const DropAwaiters&) = delete;
    DropAwaiters& operator=(const DropAwaiters&) = delete;

    static bool Active();
};

namespace internal {

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->Fail(std::current_exception()); }
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        if (!state->Done()) {
            state->Abandon();
        }
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    void return_value(T value) { this->state->SetValue(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { this->state->SetValue(); }
};

}  // namespace internal

template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = internal::TaskPromise<T>;
    using State = internal::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool Valid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->Done(); }
    bool IsFaulted() const { return _state && _state->Faulted(); }
    std::exception_ptr Exception() const { return _state ? _state->Error() : nullptr; }

    // The result of a completed task; rethrows its failure.
    decltype(auto) Result() const { return _state->Value(); }

    // Calls back on the main thread (through the dispatcher) once the task has completed.
    void OnCompleted(std::function<void()> callback) const {
        _state->AddCallback(std::move(callback));
    }

    // Nobody awaits this task: a failure is logged when it happens, as an error line on the
    // channel given ("[channel] ..."), and the loop goes on.
    void Forget(std::string_view channel = {}) const {
        if (_state) {
            _state->MarkForgotten(channel);
        }
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->Done(); }
            void await_suspend(std::coroutine_handle<> handle) { state->AddContinuation(handle); }
            decltype(auto) await_resume() {
                if constexpr (std::is_void_v<T>) {
                    state->Value();
                } else {
                    return T(state->Value());
                }
            }
        };
        return Awaiter{_state};
    }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->SetValue(std::move(value));
        return Task(state);
    }

    static Task Completed() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->SetValue();
        return Task(state);
    }

    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->Fail(std::move(error));
        return Task(state);
    }

private:
    std::shared_ptr<State> _state;
};

namespace internal {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(this->state);
}
}  // namespace internal

// Completes a task from a callback API. Copies share one task.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _core(std::make_shared<Core>()) {}

    Task<T> GetTask() const { return Task<T>(_core->state); }
    bool IsCompleted() const { return _core->state->Done(); }

    bool TrySetResult() requires std::is_void_v<T> {
        if (IsCompleted()) {
            return false;
        }
        _core->state->SetValue();
        return true;
    }
    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (IsCompleted()) {
            return false;
        }
        _core->state->SetValue(std::move(value));
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (IsCompleted()) {
            return false;
        }
        _core->state->Fail(std::move(error));
        return true;
    }
    void SetResult() requires std::is_void_v<T> { TrySetResult(); }
    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) { TrySetResult(std::move(value)); }
    void SetException(std::exception_ptr error) { TrySetException(std::move(error)); }

private:
    struct Core {
        std::shared_ptr<internal::TaskState<T>> state = std::make_shared<internal::TaskState<T>>();
        ~Core() {
            if (!state->Done()) {
                state->Abandon();
            }
        }
    };
    std::shared_ptr<Core> _core;
};

// Completes after every task has completed; fails with the first failure (in list order)
// once all are done.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr firstError;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

// Completes after `seconds` of scaled engine time, no earlier than the next frame.
Task<void> Delay(double seconds);

}  // namespace platform::engine
