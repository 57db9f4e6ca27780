#pragma once
// ISingleSignOnProvider: one sign-in service (Facebook, Google, Apple or the group's single
// sign-on) as the login flows use it. The service wrappers implement it over the platform's
// sign-in services.
//
//   provider.SignIn([](const LoginData& data) { send(data.at("token")); });
//
// SignIn runs the provider's own sign-in. On success it calls back once, on the main thread,
// with at least "token" (Apple adds "appleUserId", "givenName", "familyName", "email"); on
// cancel or failure it writes its own log line and never calls back. Kind says which login
// call the data belongs to.
//
// Rules: main thread only. Tokens are secrets: never log a value of the login data in clear.

#include <functional>
#include <map>
#include <string>

namespace core::app {

using LoginData = std::map<std::string, std::string>;

enum class SignInProviderKind { Facebook, Google, Apple, Kalvo, Other };

class ISingleSignOnProvider {
public:
    virtual ~ISingleSignOnProvider() = default;

    virtual SignInProviderKind Kind() const = 0;
    virtual void SignIn(std::function<void(const LoginData& loginData)> onSignedIn) = 0;
};

}  // namespace core::app
