#pragma once
// Action: a callback without arguments that knows who it is (namespace foundation), so that
// a delayed action can be cleared by naming it again.
//
//   Action tick(this, &Spinner::Tick);         // a method on an object
//   ExtensionMethods::DelayAction(host, tick, 1.0, -1);
//   ExtensionMethods::ClearDelayedAction(host, Action(this, &Spinner::Tick));   // same one
//
//   Action once = [this] { Close(); };          // any callable: its own identity
//   ExtensionMethods::DelayAction(host, once, 2.0);
//   ExtensionMethods::ClearDelayedAction(host, once);       // copies share the identity
//
//   Action keyed = Action::Keyed("refresh", [this] { Refresh(); });   // equal by key
//
// Equality: two actions made from the same object and the same method are equal, like two
// keyed actions with the same key; an action made from a plain callable equals only its
// copies. An empty action (default-made) equals only other empty actions.
//
// Lifetime: a method action on an engine object (anything Trackable: components, objects)
// holds it weakly and does nothing once the object is destroyed. Any other target must
// outlive the action.
//
// Rules: main thread only.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/engine/Ref.h"

namespace foundation {

namespace internal {
struct ActionIdentity {
    virtual ~ActionIdentity() = default;
    // Called only when both identities are of the same dynamic type.
    virtual bool Equals(const ActionIdentity& other) const = 0;
};

struct CallableIdentity final : ActionIdentity {
    bool Equals(const ActionIdentity&) const override { return false; }
};

struct KeyIdentity final : ActionIdentity {
    explicit KeyIdentity(std::string k) : key(std::move(k)) {}
    bool Equals(const ActionIdentity& other) const override {
        return key == static_cast<const KeyIdentity&>(other).key;
    }
    std::string key;
};

template <class C, class M>
struct MethodIdentity final : ActionIdentity {
    MethodIdentity(const C* o, M m) : object(o), method(m) {}
    bool Equals(const ActionIdentity& other) const override {
        const auto& o = static_cast<const MethodIdentity&>(other);
        return object == o.object && method == o.method;
    }
    const C* object;
    M method;
};
}  // namespace internal

class Action {
public:
    Action() = default;

    // Any callable; the action is its own identity.
    template <class F>
    requires std::invocable<F&> &&(!std::same_as<std::decay_t<F>, Action>)Action(F&& callable)
        : _call(std::forward<F>(callable)),
          _identity(std::make_shared<internal::CallableIdentity>()) {}

    // A method on an object.
    template <class C, class T>
    requires std::derived_from<T, C> Action(T* object, void (C::*method)())
        : Action(Method(static_cast<C*>(object), method)) {}
    template <class C, class T>
    requires std::derived_from<T, C> Action(const T* object, void (C::*method)() const)
        : Action(Method(static_cast<const C*>(object), method)) {}

    // Equal to every keyed action with the same key.
    static Action Keyed(std::string key, std::function<void()> callable) {
        Action action;
        action._call = std::move(callable);
        action._identity = std::make_shared<internal::KeyIdentity>(std::move(key));
        return action;
    }

    void operator()() const {
        if (_call) {
            _call();
        }
    }
    explicit operator bool() const { return static_cast<bool>(_call); }

    friend bool operator==(const Action& a, const Action& b) {
        if (a._identity == b._identity) {
            return true;
        }
        if (!a._identity || !b._identity) {
            return false;
        }
        const auto& ia = *a._identity;
        const auto& ib = *b._identity;
        return typeid(ia) == typeid(ib) && ia.Equals(ib);
    }

private:
    Action(std::function<void()> call, std::shared_ptr<const internal::ActionIdentity> identity)
        : _call(std::move(call)), _identity(std::move(identity)) {}

    template <class C, class M>
    static Action Method(C* object, M method) {
        auto identity =
            std::make_shared<internal::MethodIdentity<std::remove_const_t<C>, M>>(object, method);
        if constexpr (std::is_base_of_v<platform::engine::Trackable, std::remove_const_t<C>>) {
            platform::engine::Ref<C> target(object);
            return Action(
                [target, method] {
                    if (C* live = target.Get()) {
                        (live->*method)();
                    }
                },
                std::move(identity));
        } else {
            return Action([object, method] { (object->*method)(); }, std::move(identity));
        }
    }

    std::function<void()> _call;
    std::shared_ptr<const internal::ActionIdentity> _identity;
};

}  // namespace foundation
