#pragma once
// The compiled-in login popup "login/loginscene" (namespace screens::account). It lives with
// its controller because the content layer cannot reach the services.
//
//   screens::account::RegisterLoginSceneContent({"default"});   // before the skin index
//
// It also registers the account screens' other popups (the language selection) under the
// same labels.
//
// The scene: a dimmed backdrop and a window with the login form (LoginForm: the logo (Logo), a
// headline, the e-mail field (EmailInput), the password field (PasswordInput, shown as stars),
// the login button (LoginButton: LoginScene::MailLogin), the forgot-password
// button (ForgotPasswordButton: the recovery form), the guest button (GuestButton:
// LoginScene::PlayAsGuest, shown only when asked for), the provider buttons (FacebookButton,
// GoogleButton, AppleButton, KalvoButton: an SSO_Button each, which decides when it shows)),
// the error text (ErrorText), the recovery form (ForgotPasswordView: RecoveryEmailInput,
// CopyMailButton: LoginScene::CopyMail, SendButton: LoginScene::ForgotPassword, BackButton), the
// check-mail view (CheckMailView with its BackButton), the spinner (Spinner) and the close button
// (CloseButton: a close request, which reloads instead when the popup was opened with
// "ReloadOnClose"). The window scales away ("exit") when the popup closes. Texts are the
// "login." slugs headline, email, password, button_login, forgot_password, button_guest,
// button_<provider>, forgot_headline, recovery_email, button_copy_mail, button_send,
// button_back and check_mail.
//
// Rules: main thread only; registrations are process-wide. Registering again replaces the
// labels.

#include <string>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace screens::account {

void RegisterLoginSceneContent(std::vector<std::string> skinLabels);
void BuildLoginScene(platform::engine::Scene& scene);

}  // namespace screens::account
