#pragma once
// ActionWaiter: counts outstanding callbacks and reports when all of them have succeeded
// (namespace foundation).
//
//   ActionWaiter waiter;
//   waiter.OnFinished.Subscribe([] { ShowScene(); });
//   waiter.OnError.Subscribe([](int id) { Log::Warning("wait " + std::to_string(id) + " failed");
//   }); LoadImage(url, waiter.WaitFor<bool>([](const bool& ok) { return ok; }));
//   LoadTexts(waiter.WaitFor<int>());
//
// Each WaitFor adds one outstanding wait and returns its callback; the callback's id is the
// count right after the increase. A call whose value the predicate accepts (or any value
// when there is no predicate) counts one wait down; a rejected value raises OnError(id) and
// counts nothing. After either, OnFinished is raised when nothing is outstanding.
// The waiter keeps no list: a callback that succeeds twice counts down twice.
//
// Rules: main thread only. A callback that outlives its waiter does nothing.

#include <functional>
#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {

class ActionWaiter : public platform::engine::Trackable {
public:
    platform::engine::Event<> OnFinished;
    platform::engine::Event<int> OnError;

    template <class T>
    std::function<void(T)> WaitFor(std::function<bool(const T&)> predicate = {}) {
        const int id = ++_waitCount;
        platform::engine::Ref<ActionWaiter> self(this);
        return [self, id, predicate = std::move(predicate)](T value) {
            if (ActionWaiter* waiter = self.Get()) {
                waiter->Complete(id, !predicate || predicate(value));
            }
        };
    }

    // Outstanding waits.
    int WaitCount() const { return _waitCount; }

private:
    void Complete(int id, bool succeeded) {
        if (succeeded) {
            --_waitCount;
        } else {
            OnError.Raise(id);
        }
        if (_waitCount == 0) {
            OnFinished.Raise();
        }
    }

    int _waitCount = 0;
};

}  // namespace foundation
