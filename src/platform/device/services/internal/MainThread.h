#pragma once
// MainThread: how the stand-ins hand their answers back. Outside services answer on threads
// of their own; here every answer goes through the loop's Dispatcher, so it runs on the main
// thread in the dispatch step of a later frame, never inside the call that asked. Work posted
// by an owner that has been destroyed meanwhile is skipped.
//
// Rules: Post from any thread; the loop must outlive the owner.

#include <functional>
#include <utility>

#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/WeakFactory.h"

namespace platform::device::internal {

class MainThread {
public:
    explicit MainThread(engine::Loop& loop) : _loop(&loop) {}
    MainThread(const MainThread&) = delete;
    MainThread& operator=(const MainThread&) = delete;

    void Post(std::function<void()> work) const {
        _loop->GetDispatcher().Post([alive = _weak.GetRef(), work = std::move(work)] {
            if (alive) {
                work();
            }
        });
    }

    // Post once `seconds` of unscaled engine time have passed (checked each frame).
    void PostAfter(double seconds, std::function<void()> work) const {
        PostAt(engine::Time::UnscaledNow() + seconds, std::move(work));
    }

    engine::Loop& Loop() const { return *_loop; }

private:
    void PostAt(double due, std::function<void()> work) const {
        Post([this, due, work = std::move(work)]() mutable {
            if (engine::Time::UnscaledNow() >= due) {
                work();
            } else {
                PostAt(due, std::move(work));
            }
        });
    }

    engine::Loop* _loop;
    engine::WeakFactory<MainThread> _weak{this};
};

}  // namespace platform::device::internal
