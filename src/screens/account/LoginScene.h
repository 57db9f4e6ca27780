#pragma once
// LoginScene: the controller of the login popup "login/loginscene", where a player logs in
// with e-mail and password or a direct-login hash, with a sign-in provider, or starts over as
// a guest, and asks for a new password. Start-up opens it with "ReloadOnClose" and
// "ShowGuestButton" when the stored session cannot be restored without the player; the
// lobby's side menu opens it without parameters to switch the account.
//
//   LoginScene::SetReloadHook([&app](const std::string& reason) { app.Reload(reason); });
//   SceneParameter parameters("ShowGuestButton", true);
//   parameters.Add("ReloadOnClose", true);
//   scenes.ShowPopupScene(std::string(LoginScene::Address), parameters);
//
// The parameters count by presence, whatever their values. The guest button is shown only
// with "ShowGuestButton"; it calls Session::SwitchUserToDirectPlay.
//
// E-mail login (MailLogin: the login button, Return or keypad Enter):
//   1. An empty password and exactly 40 characters without "@": Login::Feature::DirectLogin.
//   2. An empty password: "alert_reg_complete_form"; then the e-mail check (ValidateMail).
//   3. The spinner; Session::SwitchUserWithEmail. A refusal hides the spinner, empties the
//      password and shows "alert_login_wrong_pass" (error code 100) or "alert_login_failed".
// ValidateMail: empty is "alert_reg_complete_form"; valid with "@" and ".", exactly one "@"
// and two characters or more before it; else "alert_email_invalid".
//
// Errors (SetError) show "login.<slug>" translated, with a line "Code: <code>" unless the
// code is -1. A backend refusal of any provider button's login (SSO_Button::SignInFailed)
// shows "alert_login_failed" with its code.
//
// Password recovery: ForgotPassword checks the recovery field (ValidateMail), shows the
// spinner, tracks PasswordRecoverSend and sends "forgotPassword"; success shows the check-mail
// view and empties the field, a refusal shows "alert_forgot_email_not_known". CopyMail copies
// the e-mail field into the recovery field when it holds more than blanks.
//
// Keys, each frame: Down arrow selects the password field, Up arrow the e-mail field, Tab the
// password field when the e-mail field has the focus and else the e-mail field; Return and
// keypad Enter run MailLogin. A key counts when it goes down.
//
// The logo becomes "login/illustratio_vantaro_us" or "login/illustratio_vantaro_pl" with the
// main product's skin in the regions en_US and pl_PL; otherwise the scene's own stays.
//
// Closing the popup with "ReloadOnClose" reloads the app with the reason "LoginScene:
// ReloadOnClose" instead of closing it; without the parameter it closes.
//
// The reload is the root object's: it installs the hook. Without a hook a reload does
// nothing but log a warning. The account screens share this hook (Login::Feature too).
//
// Rules: main thread only. The fields are set by the scene template. The password and the
// hash never reach a log line.

#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class InputField;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace core::network {
struct RequestError;
}

namespace screens::account {

class SSO_Button;

class LoginScene : public core::scenes::SceneController {
public:
    using ReloadHook = std::function<void(const std::string& reason)>;

    static constexpr std::string_view Address = "login/loginscene";
    static constexpr std::string_view ShowGuestButtonKey = "ShowGuestButton";
    static constexpr std::string_view ReloadOnCloseKey = "ReloadOnClose";
    static constexpr std::string_view ReloadOnCloseReason = "LoginScene: ReloadOnClose";
    static constexpr std::string_view LogoUs = "login/illustratio_vantaro_us";
    static constexpr std::string_view LogoPl = "login/illustratio_vantaro_pl";
    static constexpr int WrongPasswordCode = 100;
    static constexpr std::size_t DirectLoginHashLength = 40;

    // --- Set in the scene template
    platform::engine::Ref<platform::ui::InputField> emailInput;
    platform::engine::Ref<platform::ui::InputField> passwordInput;
    platform::engine::Ref<platform::engine::Object> guestButton;
    platform::engine::Ref<foundation::SkinableText> errorText;
    platform::engine::Ref<SSO_Button> facebookButton;
    platform::engine::Ref<SSO_Button> googleButton;
    platform::engine::Ref<SSO_Button> appleButton;
    platform::engine::Ref<SSO_Button> kalvoButton;
    platform::engine::Ref<platform::engine::Object> loginForm;
    platform::engine::Ref<platform::engine::Object> forgotPasswordView;
    platform::engine::Ref<platform::engine::Object> checkMailView;
    platform::engine::Ref<platform::ui::InputField> recoveryEmailInput;
    platform::engine::Ref<platform::engine::Object> spinner;
    platform::engine::Ref<foundation::SkinableImage> logo;

    // --- Bound to the buttons by the scene template
    void MailLogin();
    void PlayAsGuest();
    void ForgotPassword();
    void CopyMail();
    // The forgot-password view on or off (off also leaves the check-mail view).
    void ShowForgotPassword(bool shown);

    bool ReloadOnClose() const { return _reloadOnClose; }

    // --- Steps (public for their tests)
    bool DirectLoginRequested() const;
    bool ValidateLoginInput();
    bool ValidateMail(const std::string& email);
    void SetError(const std::string& slug, int statusCode);

    // --- App reload (App::Reload), installed by the root object
    static void SetReloadHook(ReloadHook hook);
    // Runs the hook; without one, a warning naming the reason.
    static void ReloadApp(const std::string& reason);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Update() override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void OnLoginError(const core::network::RequestError& error);
    void OnMailLoginError(const core::network::RequestError& error);
    void ShowSpinner(bool shown);
    void ShowRegionLogo();
    bool KeyDown(int key, bool held);

    bool _reloadOnClose = false;
    std::bitset<5> _held;
    std::vector<platform::engine::Subscription> _buttonErrors;
};

}  // namespace screens::account
