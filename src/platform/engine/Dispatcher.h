#pragma once
// Dispatcher: the main thread's queue of work. Anything may Post to it, from any thread;
// the frame loop drains it once per frame on the main thread.
//
//   loop.GetDispatcher().Post([] { ... runs on the main thread next frame ... });
//
// Rules: Post is thread-safe. Drain runs only what was queued before it began, in order;
// work posted while draining waits for the next turn, so a continuation that posts itself
// never starves the frame. Queued coroutine resumptions that never ran are destroyed with
// the dispatcher, so their frames are not leaked.

#include <coroutine>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace platform::engine {

class Dispatcher {
public:
    Dispatcher() = default;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;
    ~Dispatcher();

    void Post(std::function<void()> work);
    // Resumes a suspended coroutine on the next turn; the dispatcher owns the frame until
    // then.
    void PostResume(std::coroutine_handle<> handle);

    // Runs the work queued before this call. Returns how many items ran.
    std::size_t Drain();
    std::size_t Pending() const;
    // Drops queued work and destroys queued coroutine frames without running them.
    void DestroyPending();

private:
    struct Item {
        std::function<void()> work;
        std::coroutine_handle<> resume;
    };
    mutable std::mutex _mutex;
    std::deque<Item> _queue;
};

}  // namespace platform::engine
