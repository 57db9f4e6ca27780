#include "screens/account/LoginScene.h"

#include <string>
#include <utility>

#include "core/app/Session.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "screens/account/LoginFeature.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/signin/GoogleSignIn.h"

namespace screens::account {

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

void SetShown(const platform::engine::Ref<platform::engine::Object>& button, bool shown) {
    if (auto* object = button.Get()) {
        object->SetActive(shown);
    }
}

// The edition of the group's own casino, told by the running build's bundle id.
bool IsGroupEdition() {
    using core::Configuration::Config;
    return Config::GetBundleNameFromBundleId(core::app::Device::ApplicationIdentifier()) ==
           core::Configuration::BundleName::Kalvo;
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
    ShowProviderButtons();
}

void LoginScene::ShowProviderButtons() {
    const auto& frameworks = services::frameworks::FrameworkManager::Instance();
    const auto* feature = Login::Feature::Instance();
    const bool group = IsGroupEdition();
    const auto& google = frameworks.Google();
    SetShown(facebookButton,
             !group && frameworks.Facebook() && (!feature || feature->SSO_FacebookEnabled()));
    SetShown(googleButton, !group && google && google->AllowedOnPlatform() &&
                               (!feature || feature->SSO_GoogleEnabled()));
    SetShown(appleButton, false);
    SetShown(kalvoButton, group && frameworks.Kalvo());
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

void LoginScene::SignInWith(core::app::SignInProviderKind kind) {
    auto* session = RunningSession("the provider login");
    if (!session) {
        return;
    }
    if (auto* error = errorText.Get()) {
        error->SetText("");
    }
    // The group button's refusals are not shown here.
    core::app::Session::LoginErrorCallback onError;
    if (kind != core::app::SignInProviderKind::Kalvo) {
        platform::engine::Ref<LoginScene> self(this);
        onError = [self](const core::network::RequestError& error) {
            if (auto* scene = self.Get()) {
                scene->OnSignInError(error);
            }
        };
    }
    session->SwitchUserWith(kind, std::move(onError));
}

void LoginScene::OnSignInError(const core::network::RequestError& error) {
    std::string text = Translated("login.alert_login_failed");
    if (error.ErrorStatusCode != -1) {
        text += "\nCode: " + std::to_string(error.ErrorStatusCode);
    }
    if (auto* shown = errorText.Get()) {
        shown->SetText(text);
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

}  // namespace screens::account
