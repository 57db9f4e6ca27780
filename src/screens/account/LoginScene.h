#pragma once
// LoginScene: the controller of the login popup "login/loginscene", where a player logs in
// with e-mail and password or starts over as a guest. Start-up opens it with "ReloadOnClose"
// and "ShowGuestButton" when the stored session cannot be restored without the player; the
// lobby's side menu opens it without parameters to switch the account.
//
//   LoginScene::SetReloadHook([&app](const std::string& reason) { app.Reload(reason); });
//   SceneParameter parameters("ShowGuestButton", true);
//   parameters.Add("ReloadOnClose", true);
//   scenes.ShowPopupScene(std::string(LoginScene::Address), parameters);
//
// The parameters count by presence, whatever their values. The guest button is shown only
// with "ShowGuestButton"; it calls Session::SwitchUserToDirectPlay. The login button
// (MailLogin) hands the two fields to Session::SwitchUserWithEmail; a refusal empties the
// password field and shows "login.alert_login_wrong_pass" (error code 100) or
// "login.alert_login_failed" in the error text. The provider buttons (SignInWith) run the
// provider's login through Session::SwitchUserWith; a backend refusal of the Facebook, Google
// or Apple login shows "login.alert_login_failed" with a line "Code: <code>". They are shown
// for the providers the service-wrapper manager holds, by the edition (the group's own casino
// shows only its group button) and the login feature's remote switches; the Apple button
// stays hidden on this build. A successful login reloads the app through the session. Closing the
// popup with "ReloadOnClose" reloads the app with the reason "LoginScene: ReloadOnClose" instead of
// closing it; without the parameter it closes.
//
// The reload is the root object's: it installs the hook. Without a hook a reload does
// nothing but log a warning. The account screens share this hook (Login::Feature too).
//
// Rules: main thread only. The fields are set by the scene template.

#include <functional>
#include <string>
#include <string_view>

#include "core/base/ISingleSignOnProvider.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class InputField;
}
namespace foundation {
class SkinableText;
}
namespace core::network {
struct RequestError;
}

namespace screens::account {

class LoginScene : public core::scenes::SceneController {
public:
    using ReloadHook = std::function<void(const std::string& reason)>;

    static constexpr std::string_view Address = "login/loginscene";
    static constexpr std::string_view ShowGuestButtonKey = "ShowGuestButton";
    static constexpr std::string_view ReloadOnCloseKey = "ReloadOnClose";
    static constexpr std::string_view ReloadOnCloseReason = "LoginScene: ReloadOnClose";
    static constexpr int WrongPasswordCode = 100;

    // --- Set in the scene template
    platform::engine::Ref<platform::ui::InputField> emailInput;
    platform::engine::Ref<platform::ui::InputField> passwordInput;
    platform::engine::Ref<platform::engine::Object> guestButton;
    platform::engine::Ref<foundation::SkinableText> errorText;
    platform::engine::Ref<platform::engine::Object> facebookButton;
    platform::engine::Ref<platform::engine::Object> googleButton;
    platform::engine::Ref<platform::engine::Object> appleButton;
    platform::engine::Ref<platform::engine::Object> kalvoButton;

    // --- Bound to the buttons by the scene template
    // The login button: Session::SwitchUserWithEmail with the two fields.
    void MailLogin();
    // The guest button: Session::SwitchUserToDirectPlay.
    void PlayAsGuest();
    // A provider button: Session::SwitchUserWith the provider.
    void SignInWith(core::app::SignInProviderKind kind);

    bool ReloadOnClose() const { return _reloadOnClose; }

    // --- App reload (App::Reload), installed by the root object
    static void SetReloadHook(ReloadHook hook);
    // Runs the hook; without one, a warning naming the reason.
    static void ReloadApp(const std::string& reason);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;

private:
    void OnLoginError(const core::network::RequestError& error);
    void OnSignInError(const core::network::RequestError& error);
    void ShowProviderButtons();

    bool _reloadOnClose = false;
};

}  // namespace screens::account
