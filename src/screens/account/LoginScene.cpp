#include "screens/account/LoginScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/app/Session.h"
#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/AccountRequests.h"
#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "screens/account/LoginFeature.h"
#include "screens/account/SSO_Button.h"
#include "services/tracking/KpiManager.h"

namespace screens::account {

namespace {

using platform::input::Input;
using platform::input::Key;

// The keys the popup reads, by their place in LoginScene::_held.
constexpr Key kKeys[] = {Key::DownArrow, Key::UpArrow, Key::Tab, Key::Return, Key::KeypadEnter};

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

std::string LoginTranslated(const std::string& slug) {
    if (auto* localization = core::l10n::LocalizationManager::Running()) {
        return localization->GetTranslatedText(slug);
    }
    return "###" + slug + "###";
}

void SetShown(const platform::engine::Ref<platform::engine::Object>& part, bool shown) {
    if (auto* object = part.Get()) {
        object->SetActive(shown);
    }
}

void Focus(platform::ui::InputField& field) {
    field.Select();
    field.ActivateInputField();
}

bool OnlyBlanks(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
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

void LoginScene::ShowRegionLogo() {
    auto* image = logo.Get();
    if (!image) {
        return;
    }
    if (core::app::Device::IsVantaroUs()) {
        image->SetAddress(std::string(LogoUs));
    } else if (core::app::Device::IsVantaroPl()) {
        image->SetAddress(std::string(LogoPl));
    }
}

void LoginScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _reloadOnClose = parameter.ContainsKey(ReloadOnCloseKey);
    ShowRegionLogo();
    SetShown(guestButton, parameter.ContainsKey(ShowGuestButtonKey));
    if (auto* error = errorText.Get()) {
        error->SetText("");
    }
    ShowSpinner(false);
    ShowForgotPassword(false);
    platform::engine::Ref<LoginScene> self(this);
    for (const auto& button : {facebookButton, googleButton, appleButton, kalvoButton}) {
        if (auto* sso = button.Get()) {
            _buttonErrors.push_back(
                sso->SignInFailed.SubscribeScoped([self](const core::network::RequestError& e) {
                    if (auto* scene = self.Get()) {
                        scene->OnLoginError(e);
                    }
                }));
        }
    }
    for (std::size_t i = 0; i < _held.size(); ++i) {
        _held[i] = Input::GetKey(kKeys[i]);
    }
}

void LoginScene::OnDestroy() {
    _buttonErrors.clear();
    SceneController::OnDestroy();
}

bool LoginScene::KeyDown(int key, bool held) {
    const auto index = static_cast<std::size_t>(key);
    const bool down = held && !_held[index];
    _held[index] = held;
    return down;
}

void LoginScene::Update() {
    bool down[std::size(kKeys)];
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        down[i] = KeyDown(static_cast<int>(i), Input::GetKey(kKeys[i]));
    }
    auto* email = emailInput.Get();
    auto* password = passwordInput.Get();
    if (!email || !password) {
        return;
    }
    if (down[0]) {
        Focus(*password);
    }
    if (down[1]) {
        Focus(*email);
    }
    if (down[2]) {
        Focus(email->IsFocused() ? *password : *email);
    }
    if (down[3] || down[4]) {
        MailLogin();
    }
}

void LoginScene::OnRequestCloseScene() {
    if (_reloadOnClose) {
        ReloadApp(std::string(ReloadOnCloseReason));
        return;
    }
    SceneController::OnRequestCloseScene();
}

void LoginScene::ShowSpinner(bool shown) {
    SetShown(spinner, shown);
}

void LoginScene::ShowForgotPassword(bool shown) {
    SetShown(loginForm, !shown);
    SetShown(forgotPasswordView, shown);
    SetShown(checkMailView, false);
}

void LoginScene::SetError(const std::string& slug, int statusCode) {
    std::string text = LoginTranslated("login." + slug);
    if (statusCode != -1) {
        text += "\nCode: " + std::to_string(statusCode);
    }
    if (auto* shown = errorText.Get()) {
        shown->SetText(text);
    }
}

bool LoginScene::DirectLoginRequested() const {
    const auto* email = emailInput.Get();
    const auto* password = passwordInput.Get();
    if (!email || !password || !password->GetText().empty()) {
        return false;
    }
    const std::string& text = email->GetText();
    return text.size() == DirectLoginHashLength && text.find('@') == std::string::npos;
}

bool LoginScene::ValidateMail(const std::string& email) {
    if (email.empty()) {
        SetError("alert_reg_complete_form", -1);
        return false;
    }
    const auto at = email.find('@');
    const bool valid = at != std::string::npos && email.find('.') != std::string::npos &&
                       email.find('@', at + 1) == std::string::npos && at >= 2;
    if (!valid) {
        SetError("alert_email_invalid", -1);
    }
    return valid;
}

bool LoginScene::ValidateLoginInput() {
    const auto* email = emailInput.Get();
    const auto* password = passwordInput.Get();
    if (!email || !password) {
        return false;
    }
    if (password->GetText().empty()) {
        SetError("alert_reg_complete_form", -1);
        return false;
    }
    return ValidateMail(email->GetText());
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
    if (DirectLoginRequested()) {
        if (auto* feature = Login::Feature::Instance()) {
            feature->DirectLogin(email->GetText());
        } else {
            foundation::Log::Error("LoginScene: no login feature for the direct login",
                                   foundation::LogChannel::Login);
        }
        return;
    }
    if (!ValidateLoginInput()) {
        return;
    }
    ShowSpinner(true);
    platform::engine::Ref<LoginScene> self(this);
    session->SwitchUserWithEmail(email->GetText(), password->GetText(),
                                 [self](const core::network::RequestError& error) {
                                     if (auto* scene = self.Get()) {
                                         scene->OnMailLoginError(error);
                                     }
                                 });
}

void LoginScene::OnMailLoginError(const core::network::RequestError& error) {
    ShowSpinner(false);
    if (auto* password = passwordInput.Get()) {
        password->SetText("");
    }
    SetError(error.ErrorStatusCode == WrongPasswordCode ? "alert_login_wrong_pass"
                                                        : "alert_login_failed",
             -1);
}

void LoginScene::OnLoginError(const core::network::RequestError& error) {
    SetError("alert_login_failed", error.ErrorStatusCode);
}

void LoginScene::PlayAsGuest() {
    if (auto* session = RunningSession("the guest login")) {
        session->SwitchUserToDirectPlay();
    }
}

void LoginScene::ForgotPassword() {
    auto* recovery = recoveryEmailInput.Get();
    if (!recovery || !ValidateMail(recovery->GetText())) {
        return;
    }
    ShowSpinner(true);
    if (const auto& track = core::data::DataManager::Services().track) {
        using services::tracking::KpiManager;
        track(KpiManager::KpiEventName(KpiManager::KpiEvent::PasswordRecoverSend), {});
    }
    platform::engine::Ref<LoginScene> self(this);
    auto request = std::make_shared<core::network::ForgotPasswordRequest>(recovery->GetText());
    request->Request(
        [self](const std::shared_ptr<core::network::EmptyResponse>&) {
            auto* scene = self.Get();
            if (!scene) {
                return;
            }
            scene->ShowSpinner(false);
            SetShown(scene->forgotPasswordView, false);
            SetShown(scene->checkMailView, true);
            if (auto* field = scene->recoveryEmailInput.Get()) {
                field->SetText("");
            }
        },
        [self](const core::network::RequestError&) {
            if (auto* scene = self.Get()) {
                scene->ShowSpinner(false);
                scene->SetError("alert_forgot_email_not_known", -1);
            }
        });
}

void LoginScene::CopyMail() {
    auto* email = emailInput.Get();
    auto* recovery = recoveryEmailInput.Get();
    if (email && recovery && !OnlyBlanks(email->GetText())) {
        recovery->SetText(email->GetText());
    }
}

}  // namespace screens::account
