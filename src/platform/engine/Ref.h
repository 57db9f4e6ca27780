#pragma once
// Ref<T>: a weak reference that reads null once its target has been destroyed.
//
// Use it for every pointer that may outlive its target: callbacks, async continuations,
// caches of services that a reload destroys. A Ref comes from one of two places:
// - an engine object (an Object, a Component, a Scene, anything derived from Trackable):
//   construct the Ref from a pointer or a reference;
// - any other class: it holds a WeakFactory<T> as its last member and hands out Refs from it
//   (WeakFactory.h).
//
//   Ref<Button> button = &someButton;
//   ...later...
//   if (auto* b = button.Get()) b->SetInteractable(false);
//
// Get() and operator bool are the checks. operator-> and operator* are for code that has just
// checked or otherwise knows the target lives: on an empty Ref or a dead target they throw
// std::logic_error (a programming error, caught at the feature boundary like the others)
// instead of handing out null.
//
// Rules: main thread only. A Ref never keeps its target alive; it only tells whether the
// target still lives. Comparison is by identity.

#include <memory>
#include <type_traits>
#include <utility>

namespace platform::engine {

namespace internal {
struct Liveness {
    bool alive = true;
};

// Throws the logic_error of a dereference that found no live target.
[[noreturn]] void ThrowDeadRef(bool expired);
}  // namespace internal

// Base of every engine object a Ref can point at directly. Not copyable: identity matters.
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
class WeakFactory;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        static_assert(std::is_base_of_v<Trackable, std::remove_cv_t<T>>,
                      "a Ref from a pointer needs a Trackable target; other classes hand out "
                      "Refs from their WeakFactory");
        if (target) {
            _liveness = static_cast<const Trackable*>(target)->Liveness();
        }
    }
    Ref(T& target) : Ref(&target) {}

    // A dead source gives a Ref that is expired too; its pointer is never converted.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _liveness(other._liveness) {}

    T* Get() const { return _liveness && _liveness->alive ? _target : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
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
    template <class U>
    friend class Ref;
    template <class U>
    friend class WeakFactory;

    Ref(T* target, std::shared_ptr<internal::Liveness> liveness)
        : _target(target), _liveness(std::move(liveness)) {}

    T& Checked() const {
        T* target = Get();
        if (!target) {
            internal::ThrowDeadRef(Expired());
        }
        return *target;
    }

    T* _target = nullptr;
    std::shared_ptr<internal::Liveness> _liveness;
};

}  // namespace platform::engine
