#pragma once
// SSO_Button: a sign-in provider's button. A click runs the provider through the session by
// the button's connect method, and a backend refusal is raised as SignInFailed.
//
//   auto& button = object.AddComponent<SSO_Button>(SignInProviderKind::Google);
//   button.connectMethod = SSO_Button::ConnectMethod::LogIn;
//   button.SignInFailed.Subscribe([](const RequestError& error) { show(error); });
//
// Click, by connectMethod:
//   LogIn    Session::SwitchUserWith(provider): the provider's account replaces the player's.
//   Connect  Session::ConnectWith(provider, errors shown): links it to the current player; the
//            group button (Kalvo) switches the account in both methods.
// Visibility: when the button wakes, the group's own edition (told by the bundle id) shows
// only the group button and every other edition every button but it, each only when the
// service-wrapper manager holds its provider (Google's also allowed on this store); Apple is
// always hidden on this build. Each
// time the button is enabled, the login feature's switch ("sso_facebook", "sso_google",
// "sso_apple") hides it when off.
//
// Rules: main thread only. The object carries a platform::ui::Button.

#include "core/base/ISingleSignOnProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::network {
struct RequestError;
}

namespace screens::account {

class SSO_Button : public platform::engine::Component {
public:
    enum class ConnectMethod { Connect = 0, LogIn = 1 };

    explicit SSO_Button(core::app::SignInProviderKind provider) : _provider(provider) {}

    // --- Set in the scene template
    ConnectMethod connectMethod = ConnectMethod::LogIn;

    platform::engine::Event<const core::network::RequestError&> SignInFailed;

    core::app::SignInProviderKind Provider() const { return _provider; }
    void OnClick();
    void OnSignInFailed(const core::network::RequestError& error);

    // The group's own casino: the running build's bundle id is its edition's.
    static bool IsGroupEdition();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    core::app::SignInProviderKind _provider;
    platform::engine::Subscription _click;
};

}  // namespace screens::account
