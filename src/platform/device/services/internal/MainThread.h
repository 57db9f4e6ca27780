#pragma once
// MainThread: how the stand-ins hand their answers back. Outside services answer on threads
// of their own; here every answer goes through the loop's Dispatcher, so it runs on the main
// thread in the dispatch step of a later frame, never inside the call that asked. Work posted
// by an owner that has been destroyed meanwhile is skipped.
//
// Rules: Post from any thread; the loop must outlive the owner.

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Loop.h"

namespace platform::device::internal {

class MainThread {
public:
    explicit MainThread(engine::Loop& loop) : _loop(&loop) {}
    ~MainThread() { *_alive = false; }
    MainThread(const MainThread&) = delete;
    MainThread& operator=(const MainThread&) = delete;

    void Post(std::function<void()> work) const {
        std::weak_ptr<bool> alive = _alive;
        _loop->GetDispatcher().Post([alive, work = std::move(work)] {
            if (auto flag = alive.lock(); flag && *flag) {
                work();
            }
        });
    }

    engine::Loop& Loop() const { return *_loop; }

private:
    engine::Loop* _loop;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::device::internal
