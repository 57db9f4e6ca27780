#pragma once
// The compiled-in login popup "login/loginscene" (namespace screens::account). It lives with
// its controller because the content layer cannot reach the services.
//
//   screens::account::RegisterLoginSceneContent({"default"});   // before the skin index
//
// It also registers the account screens' other popups (the language selection) under the
// same labels.
//
// The scene: a dimmed backdrop and a window with a headline, the e-mail field (EmailInput),
// the password field (PasswordInput, shown as stars), the error text (ErrorText), the login
// button (LoginButton: LoginScene::MailLogin), the guest button (GuestButton:
// LoginScene::PlayAsGuest, shown only when asked for), the provider buttons (FacebookButton,
// GoogleButton, AppleButton, KalvoButton: LoginScene::SignInWith, shown as the controller
// decides) and the close button (CloseButton: a close request, which reloads instead when the
// popup was opened with "ReloadOnClose"). The window scales away ("exit") when the popup
// closes. Texts are the slugs "login.headline", "login.email", "login.password",
// "login.button_login", "login.button_guest" and "login.button_<provider>".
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
