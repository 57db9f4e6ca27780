#pragma once
// Routine: a coroutine that runs over frames on a host component, the way engine scripts wait
// for time to pass.
//
//   Routine Blink(Ref<Image> image) {
//       while (true) {
//           co_await WaitForSeconds{0.5};
//           if (!image) co_return;
//           image->SetEnabled(!image->Enabled());
//       }
//   }
//   RoutineHandle h = component.StartRoutine(Blink(image));
//   component.StopRoutine(h);
//
// Rules:
// - The first step runs inside StartRoutine, up to the first wait.
// - A wait for seconds (even 0) or frames resumes no earlier than the next frame; a wait for
//   the end of the frame resumes at the end of the current frame (the next one when asked for
//   during the end of a frame); a wait for the fixed step resumes after the next fixed step.
// - Starting on an inactive host starts nothing and returns an empty handle. Deactivating or
//   destroying the host stops its routines for good; their frames are destroyed.
// - An exception ends the routine and is logged with the host's name.
// - Only the waits below and other Routines can be awaited inside a routine. Pass
//   parameters by value: a routine outlives the call that made it.
// - Name a lambda that captures by copy before awaiting with it (auto ready = [p] {...};
//   co_await WaitUntil{ready};): GCC 12 destroys a lambda temporary of a co_await operand
//   twice.
// - Main thread only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::engine {

class Component;

namespace internal {
struct RoutineState;
struct RoutinePromise;
}  // namespace internal

// The waits a routine can co_await.
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
// Resumes after `frames` frames have begun; co_await WaitFrames{1} is "the next frame".
struct WaitFrames {
    int frames = 1;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
// Not aggregates: GCC 12 copies an aggregate's member of a co_await operand bit by bit and
// destroys both, freeing the predicate twice.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
public:
    using promise_type = internal::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_handle) {
            _handle.destroy();
        }
    }

    // Gives up ownership of the coroutine frame.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

// A weak handle to a started routine. Empty when the host could not start it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<internal::RoutineState> state)
        : _state(std::move(state)), _started(true) {}

    bool IsRunning() const;
    explicit operator bool() const { return _started; }
    const std::weak_ptr<internal::RoutineState>& State() const { return _state; }

private:
    std::weak_ptr<internal::RoutineState> _state;
    bool _started = false;
};

namespace internal {

enum class WaitKind {
    None,
    Child,
    Seconds,
    RealSeconds,
    Frames,
    EndOfFrame,
    FixedStep,
    Until,
    While
};

struct RoutineState {
    std::vector<std::coroutine_handle<RoutinePromise>> stack;
    Component* host = nullptr;
    std::string hostName;
    WaitKind wait = WaitKind::None;
    double waitStart = 0;
    double waitSeconds = 0;
    std::int64_t waitFrame = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool stopped = false;
    bool finished = false;

    ~RoutineState();
    void DestroyFrames();
};

struct RoutinePromise {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
        RoutineState* state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    WaitAwaiter await_transform(WaitForSeconds wait);
    WaitAwaiter await_transform(WaitForSecondsRealtime wait);
    WaitAwaiter await_transform(WaitFrames wait);
    WaitAwaiter await_transform(WaitForEndOfFrame wait);
    WaitAwaiter await_transform(WaitForFixedUpdate wait);
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    WaitAwaiter await_transform(Routine child);
};

}  // namespace internal
}  // namespace platform::engine
