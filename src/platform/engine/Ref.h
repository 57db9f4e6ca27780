#pragma once
// Ref<T>: a weak reference to an engine object (an Object, a Component, a Scene, or anything
// derived from Trackable) that reads null once its target has been destroyed.
//
// Use it for every pointer that may outlive its target: callbacks, async continuations,
// caches of services that a reload destroys.
//
//   Ref<Button> button = &someButton;
//   ...later...
//   if (auto* b = button.Get()) b->SetInteractable(false);
//
// Rules: main thread only. A Ref never keeps its target alive; it only tells whether the
// target still lives. Comparison is by identity.

#include <memory>
#include <type_traits>

namespace platform::engine {

namespace internal {
struct Liveness {
    bool alive = true;
};
}  // namespace internal

// Base of everything a Ref can point at. Not copyable: identity matters.
class Trackable {
public:
    Trackable() : _liveness(std::make_shared<internal::Liveness>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { _liveness->alive = false; }

    const std::shared_ptr<internal::Liveness>& Liveness() const { return _liveness; }

private:
    std::shared_ptr<internal::Liveness> _liveness;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) {
            _liveness = static_cast<const Trackable*>(target)->Liveness();
        }
    }
    Ref(T& target) : Ref(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _liveness && _liveness->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when this Ref once pointed at something that has since been destroyed.
    bool Expired() const { return _liveness && !_liveness->alive; }

    void Reset() {
        _target = nullptr;
        _liveness.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* _target = nullptr;
    std::shared_ptr<internal::Liveness> _liveness;
};

}  // namespace platform::engine
