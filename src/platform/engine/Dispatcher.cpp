/*
 * Holds posted callables and suspended coroutines in one mutex-guarded queue. Drain runs them and
 * DestroyPending discards them; both swap the queue into a local first and work outside the lock,
 * so an item that posts again does not deadlock.
 */
#include "platform/engine/Dispatcher.h"

#include <exception>
#include <string>

#include "platform/engine/PlatformLog.h"

namespace platform::engine {

Dispatcher::~Dispatcher() {
    DestroyPending();
}

void Dispatcher::DestroyPending() {
    // Destroying a frame or a callable runs destructors that may post again, so the swap repeats
    // until it finds nothing.
    while (true) {
        std::deque<Item> left;
        {
            std::lock_guard lock(_mutex);
            left.swap(_queue);
        }
        if (left.empty()) {
            return;
        }
        for (auto& item : left) {
            if (item.resume) {
                item.resume.destroy();
            }
        }
    }
}

void Dispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(Item{std::move(work), {}});
}

void Dispatcher::PostResume(std::coroutine_handle<> handle) {
    std::lock_guard lock(_mutex);
    _queue.push_back(Item{{}, handle});
}

std::size_t Dispatcher::Drain() {
    std::deque<Item> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    std::size_t ran = 0;
    while (!batch.empty()) {
        Item item = std::move(batch.front());
        batch.pop_front();
        ++ran;
        // An item that throws is logged and still counted, and the rest of the batch goes on.
        try {
            if (item.resume) {
                item.resume.resume();
            } else if (item.work) {
                item.work();
            }
        } catch (const std::exception& e) {
            PlatformLog::Write(LogLevel::Exception,
                               std::string("Exception in dispatched work: ") + e.what());
        } catch (...) {
            PlatformLog::Write(LogLevel::Exception, "Exception in dispatched work");
        }
    }
    return ran;
}

std::size_t Dispatcher::Pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

}  // namespace platform::engine
