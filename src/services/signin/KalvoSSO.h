#pragma once
// KalvoSSO: the glue between the group sign-on package and the app. Making one switches the
// package's debug lines on, initialises the package with the build's three sign-on settings
// (client id, provider address, redirect address; only the process's first Init counts) and
// subscribes the glue's handlers to the package's notifications, in place of those of any
// earlier KalvoSSO:
//   SignInShown      "SignIn overlay visible"
//   SignInRemoved    "SignIn overlay closed"
//   SignInSucceeded  "Kalvo SignIn succeeded: user <id> newsletter: <flag> terms: <flag>",
//                    then the callback with {"token": the user's access token}
//   SignInFailed     "Kalvo SignIn failed: <error>", then an app reload "Kalvo SSO Problem"
//
//   KalvoSSO::SetReloadHook([](const std::string& reason) { reload(reason); });
//   KalvoSSO sso([](const LoginData& data) { send(data.at("token")); });
//   sso.Login();                              // opens the popup "login/kalvologinbgscene"
//
// The popup's controller starts the package's sign-in; closing it removes the page and
// nothing follows.
//
// Rules: main thread only. The handlers stay subscribed for the process (an app reload keeps
// them), so the callback must check what it reaches. Logs on "sso", never the token.

#include <functional>
#include <string>
#include <string_view>

#include "core/base/ISingleSignOnProvider.h"

namespace services::signin {

class KalvoSSO {
public:
    using Callback = std::function<void(const core::app::LoginData& loginData)>;
    using ReloadHook = std::function<void(const std::string& reason)>;

    static constexpr std::string_view PopupAddress = "login/kalvologinbgscene";
    static constexpr std::string_view ProblemReason = "Kalvo SSO Problem";

    explicit KalvoSSO(Callback callback);

    void Login();
    // Clears the package's token cache and signs out at the identity provider.
    void Logout();

    // The app reload (App::Reload); without one a failure only logs a warning.
    static void SetReloadHook(ReloadHook hook);
    static const ReloadHook& GetReloadHook();
};

}  // namespace services::signin
