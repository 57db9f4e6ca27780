#include "screens/account/LoginScene.h"

#include <string>
#include <utility>

#include "core/app/Session.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"

namespace services::account {

namespace {

LoginScene::ReloadHook& Reload() {
    static LoginScene::ReloadHook hook;
    return hook;
}

core::app::Session* RunningSession(std::string_view action) {
    core::app::Session* session = core::app::Session::Current();
    if (!session) {
        foundation::Log::Error("LoginScene: no session for " + std::string(action),
                               foundation::LogChannel::Login);
    }
    return session;
}

std::string Translated(const std::string& slug) {
    if (auto* localization = core::l10n::LocalizationManager::Running()) {
        return localization->GetTranslatedText(slug);
    }
    return "###" + slug + "###";
}

}  // namespace

void LoginScene::SetReloadHook(ReloadHook hook) {
    Reload() = std::move(hook);
}

void LoginScene::ReloadApp(const std::string& reason) {
    if (const auto& hook = Reload()) {
        hook(reason);
        return;
    }
    foundation::Log::Warning("No app reload installed; not reloading: " + reason,
                             foundation::LogChannel::Login);
}

void LoginScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _reloadOnClose = parameter.ContainsKey(ReloadOnCloseKey);
    if (auto* guest = guestButton.Get()) {
        guest->SetActive(parameter.ContainsKey(ShowGuestButtonKey));
    }
    if (auto* error = errorText.Get()) {
        error->SetText("");
    }
}

void LoginScene::OnRequestCloseScene() {
    if (_reloadOnClose) {
        ReloadApp(std::string(ReloadOnCloseReason));
        return;
    }
    SceneController::OnRequestCloseScene();
}

void LoginScene::MailLogin() {
    auto* email = emailInput.Get();
    auto* password = passwordInput.Get();
    if (!email || !password) {
        foundation::Log::Error("LoginScene: the e-mail or password field is missing",
                               foundation::LogChannel::Login);
        return;
    }
    auto* session = RunningSession("the e-mail login");
    if (!session) {
        return;
    }
    if (auto* error = errorText.Get()) {
        error->SetText("");
    }
    platform::engine::Ref<LoginScene> self(this);
    session->SwitchUserWithEmail(email->GetText(), password->GetText(),
                                 [self](const core::network::RequestError& error) {
                                     if (auto* scene = self.Get()) {
                                         scene->OnLoginError(error);
                                     }
                                 });
}

void LoginScene::PlayAsGuest() {
    if (auto* session = RunningSession("the guest login")) {
        session->SwitchUserToDirectPlay();
    }
}

void LoginScene::OnLoginError(const core::network::RequestError& error) {
    if (auto* password = passwordInput.Get()) {
        password->SetText("");
    }
    const bool wrongPassword = error.ErrorStatusCode == WrongPasswordCode;
    if (auto* text = errorText.Get()) {
        text->SetText(Translated(wrongPassword ? "login.alert_login_wrong_pass"
                                               : "login.alert_login_failed"));
    }
}

}  // namespace services::account
