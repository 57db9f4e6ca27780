#pragma once
// WeakFactory<T>: hands out Refs to an object of any class, so that a callback or a coroutine
// that may outlive the object can tell whether it still lives. Engine objects (Trackable) need
// none; every other object that a reload can destroy while a task waits holds one.
//
//   class Session {
//   public:
//       Task<void> RefreshAsync() {
//           const Ref<Session> alive = _weak.GetRef();
//           co_await request->RequestAsync();
//           if (!alive) co_return;  // destroyed while the request ran: touch nothing
//           ...
//       }
//
//   private:
//       ...
//       WeakFactory<Session> _weak{this};  // the last member
//   };
//
// A coroutine member takes its Ref before the first co_await and checks it after every one;
// a callback captures the Ref and checks it before it touches the owner.
//
// Destruction order: the factory is the owner's last member, so it is destroyed first and its
// Refs read null before any other member is destroyed. The owner's destructor body runs before
// that: a body that closes, cancels or raises anything that could reach a Ref calls
// Invalidate() first. Held by a base class, the factory reads null only once the derived
// members are gone.
//
// Invalidate() also ends the Refs handed out so far when the owner is closed but not destroyed;
// Refs handed out later are live again.
//
// Rules: main thread only, except that GetRef may be called from another thread while the owner
// surely lives (it copies a counted handle, as MainThread::Post does); reading a Ref and
// Invalidate stay on the main thread. Not copyable or movable: its Refs name this owner. A Ref
// never keeps the owner alive.

#include <memory>

#include "platform/engine/Ref.h"

namespace platform::engine {

template <class T>
class WeakFactory {
public:
    explicit WeakFactory(T* owner)
        : _owner(owner), _liveness(std::make_shared<internal::Liveness>()) {}
    ~WeakFactory() { _liveness->alive = false; }
    WeakFactory(const WeakFactory&) = delete;
    WeakFactory& operator=(const WeakFactory&) = delete;

    Ref<T> GetRef() { return Ref<T>(_owner, _liveness); }
    Ref<const T> GetRef() const { return Ref<const T>(_owner, _liveness); }

    // Every Ref handed out so far reads null from now on.
    void Invalidate() {
        _liveness->alive = false;
        _liveness = std::make_shared<internal::Liveness>();
    }

private:
    T* _owner;
    std::shared_ptr<internal::Liveness> _liveness;
};

}  // namespace platform::engine
