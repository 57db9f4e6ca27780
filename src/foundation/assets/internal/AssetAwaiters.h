#pragma once
// Waits of the asset layer: the dispatcher's next turn, and real (unscaled) seconds.

#include <coroutine>

#include "platform/engine/Loop.h"
#include "platform/engine/Task.h"

namespace foundation::internal {

// Resumes on the current loop's next dispatcher turn; without a loop it does not wait.
struct NextTurn {
    bool await_ready() const noexcept { return platform::engine::Loop::Current() == nullptr; }
    void await_suspend(std::coroutine_handle<> handle) const {
        platform::engine::Loop::Current()->GetDispatcher().PostResume(handle);
    }
    void await_resume() const noexcept {}
};

// Completes once `seconds` of unscaled time have passed (a paused time scale does not hold
// it), no earlier than the next frame.
platform::engine::Task<void> RealtimeDelay(double seconds);

}  // namespace foundation::internal
