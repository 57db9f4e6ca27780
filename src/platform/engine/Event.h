#pragma once
// Event<Args...>: a multicast callback list, raised in subscription order.
//
//   Event<int> Changed;
//   EventToken t = Changed.Subscribe([](int v) { ... });
//   Changed.Raise(3);
//   Changed.Unsubscribe(t);
//
//   Subscription s = Changed.SubscribeScoped(...);   // unsubscribes when s goes away
//   Changed.SubscribeOnce([](int v) { ... });         // removed before its first call
//
// Rules: main thread only. A handler may subscribe or unsubscribe any handler (itself
// included) while the event is raised: a handler removed during a raise is not called after
// its removal; one added during a raise is first called by the next raise. Raising the event
// again from a handler is allowed. The event may be destroyed from inside a handler. A
// one-shot handler is removed just before it is called, so a raise from inside it (or from an
// earlier handler of the same raise) does not call it again; its token unsubscribes it
// until then.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::engine {

using EventToken = std::uint64_t;

namespace internal {
struct EventSlotBase {
    EventToken id = 0;
    bool live = true;
    bool once = false;
};

struct EventCore {
    std::vector<std::shared_ptr<EventSlotBase>> slots;
    EventToken nextId = 1;

    bool Remove(EventToken id) {
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->live = false;
                slots.erase(it);
                return true;
            }
        }
        return false;
    }
};
}  // namespace internal

// Unsubscribes on destruction; movable, outlives its event safely.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<internal::EventCore> core, EventToken id)
        : _core(std::move(core)), _id(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _core = std::move(other._core);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto core = _core.lock()) {
            core->Remove(_id);
        }
        _core.reset();
        _id = 0;
    }
    bool Active() const { return !_core.expired() && _id != 0; }

private:
    std::weak_ptr<internal::EventCore> _core;
    EventToken _id = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<internal::EventCore>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->id = _core->nextId++;
        slot->handler = std::move(handler);
        _core->slots.push_back(slot);
        return slot->id;
    }

    // Called by the next raise only.
    EventToken SubscribeOnce(Handler handler) {
        const EventToken token = Subscribe(std::move(handler));
        _core->slots.back()->once = true;
        return token;
    }

    [[nodiscard]] Subscription SubscribeScoped(Handler handler) {
        return Subscription(_core, Subscribe(std::move(handler)));
    }

    // Returns false when the token was not subscribed.
    bool Unsubscribe(EventToken token) { return _core->Remove(token); }

    void Clear() {
        for (auto& slot : _core->slots) {
            slot->live = false;
        }
        _core->slots.clear();
    }

    std::size_t Count() const { return _core->slots.size(); }
    bool Empty() const { return _core->slots.empty(); }

    void Raise(Args... args) const {
        auto core = _core;  // keeps the list alive if the event is destroyed by a handler
        auto snapshot = core->slots;
        for (auto& base : snapshot) {
            if (!base->live) {
                continue;
            }
            if (base->once) {
                core->Remove(base->id);
            }
            static_cast<Slot&>(*base).handler(args...);
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Slot : internal::EventSlotBase {
        Handler handler;
    };
    std::shared_ptr<internal::EventCore> _core;
};

}  // namespace platform::engine
