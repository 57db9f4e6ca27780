#pragma once
// UnsetHooks: names the members of a hook struct that nobody installed, so that a whole-app
// test can see when the wiring leaves one out (a hook left empty silently reads as its
// default, which unit tests with fakes never notice).
//
//   std::vector<std::string> MyServices::Unset() const {
//       return UnsetHooks("MyServices").Check("open", open).Check("close", close).Names();
//   }
//   // -> {"MyServices.close"} when only open was set
//
// A member counts as set when it converts to true (std::function, pointers).
//
// Rules: any thread; a plain value.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class UnsetHooks {
public:
    explicit UnsetHooks(std::string_view owner) : _owner(owner) {}

    template <class Hook>
    UnsetHooks& Check(std::string_view member, const Hook& hook) {
        if (!static_cast<bool>(hook)) {
            _names.push_back(_owner + "." + std::string(member));
        }
        return *this;
    }

    std::vector<std::string> Names() const { return _names; }

private:
    std::string _owner;
    std::vector<std::string> _names;
};

}  // namespace platform::engine
