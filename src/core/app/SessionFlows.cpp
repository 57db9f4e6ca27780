// The login, connect and switch-user flows of Session and the provider variants of
// SetSession that the login calls' hooks use.

#include "core/app/Session.h"
#include "core/network/requests/session/AccountRequests.h"
#include "core/network/requests/session/LoginRequests.h"
#include "core/network/transport/SecretMask.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::app {
namespace {

using foundation::Log;
using network::RequestError;
using LoginType = LastSession::LoginType;

constexpr std::string_view kSso = "sso";

// The login data as the sign-on log line shows it: "[key, value]" per line, secrets masked.
std::string Describe(const LoginData& loginData) {
    std::string text;
    for (const auto& [key, value] : loginData) {
        std::string shown = value;
        if (network::SecretMask::IsSecretKey(key)) {
            shown = std::string(network::SecretMask::kMasked);
        } else if (key == "email") {
            shown = network::SecretMask::MaskEmail(value);
        }
        if (!text.empty()) {
            text += "\n";
        }
        text += "[" + key + ", " + shown + "]";
    }
    return text;
}

}  // namespace

// --- Provider variants of SetSession

void Session::SetEmailSession(const std::string& sessionId, std::int64_t validUntil,
                              const std::string& email, const std::string& password) {
    SetSession(sessionId, validUntil, LoginType::Email, false);
    _lastSession.Email = email;
    _lastSession.Password = password;
    PersistSession();
}

void Session::SetFacebookSession(const std::string& sessionId, std::int64_t validUntil,
                                 const std::string& facebookToken) {
    SetSession(sessionId, validUntil, LoginType::Facebook, false);
    _lastSession.FacebookSsoToken = facebookToken;
    PersistSession();
}

void Session::SetGoogleSession(const std::string& sessionId, std::int64_t validUntil,
                               const std::string& idToken) {
    SetSession(sessionId, validUntil, LoginType::Google, false);
    _lastSession.GoogleSsoToken = idToken;
    PersistSession();
}

void Session::SetAppleSession(const std::string& sessionId, std::int64_t validUntil,
                              const std::string& idToken) {
    SetSession(sessionId, validUntil, LoginType::Apple, false);
    _lastSession.AppleSsoToken = idToken;
    PersistSession();
}

void Session::SetKalvoSession(const std::string& sessionId, std::int64_t validUntil,
                              const std::string& idToken) {
    SetSession(sessionId, validUntil, LoginType::Kalvo, false);
    _lastSession.KalvoSsoToken = idToken;
    PersistSession();
}

// --- Switch user

void Session::SwitchUserWithEmail(const std::string& email, const std::string& password,
                                  LoginErrorCallback onLoginError) {
    const auto alive = _weak.GetRef();
    auto request = std::make_shared<network::EmailLoginRequest>(email, password);
    request->Request(
        [this, alive](const std::shared_ptr<network::LoginResponse>&) {
            if (alive) {
                ReloadApp("LoadSessionDataAsync");
            }
        },
        [this, alive, onLoginError](const RequestError& error) {
            if (alive) {
                Track("LoginFailed");
            }
            if (onLoginError) {
                onLoginError(error);
            }
        });
}

void Session::SwitchUserWithFacebook(LoginErrorCallback onLoginError) {
    SingleSignOn(
        Provider(SignInProviderKind::Facebook),
        [this](const LoginData&) { ReloadApp("Facebook SSO login."); }, std::move(onLoginError),
        false);
}

void Session::SwitchUserWithKalvo(LoginErrorCallback onLoginError) {
    SingleSignOn(
        Provider(SignInProviderKind::Kalvo),
        [this](const LoginData&) { ReloadApp("Kalvo SSO login."); }, std::move(onLoginError),
        false);
}

void Session::SwitchUserWithGoogle(LoginErrorCallback onLoginError) {
    SingleSignOn(
        Provider(SignInProviderKind::Google),
        [this](const LoginData&) { ReloadApp("Google SSO login."); }, std::move(onLoginError),
        false);
}

void Session::SwitchUserWithApple(LoginErrorCallback onLoginError) {
    SingleSignOn(
        Provider(SignInProviderKind::Apple),
        [this](const LoginData&) { ReloadApp("Apple SSO login."); }, std::move(onLoginError),
        false);
}

void Session::SwitchUserToDirectPlay() {
    ClearSession(false);
    ReloadApp("SwitchUserToDirectPlay");
}

// --- Connect

void Session::ConnectWithApple(LoginErrorCallback onConnectError, bool showError) {
    SingleSignOn(
        Provider(SignInProviderKind::Apple),
        [this](const LoginData&) { ReloadApp("ConnectWithApple SSO login."); },
        [this, onConnectError, showError](const RequestError& error) {
            HandleConnectError(onConnectError, showError, error);
        },
        true);
}

void Session::ConnectWithFacebook(LoginErrorCallback onConnectError, bool showError) {
    Track("TryingFacebookRegistration");
    SingleSignOn(
        Provider(SignInProviderKind::Facebook),
        [this](const LoginData&) {
            Track("RegisteredWithFacebook");
            ReloadApp("ConnectWithFacebook SSO login.");
        },
        [this, onConnectError, showError](const RequestError& error) {
            HandleConnectError(onConnectError, showError, error);
        },
        true);
}

void Session::ConnectWithGoogle(LoginErrorCallback onConnectError, bool showError) {
    SingleSignOn(
        Provider(SignInProviderKind::Google),
        [this](const LoginData&) { ReloadApp("ConnectWithGoogle SSO login."); },
        [this, onConnectError, showError](const RequestError& error) {
            HandleConnectError(onConnectError, showError, error);
        },
        true);
}

void Session::ConnectWithEmail(const std::string& email, const std::string& username,
                               const std::string& password, bool newsletterActive,
                               LoginErrorCallback onConnectError) {
    Log::Print("Connect with email: " + network::SecretMask::MaskEmail(email) +
                   " username: " + username + " pass:" + std::string(network::SecretMask::kMasked) +
                   " Newsletter:" + (newsletterActive ? "True" : "False"),
               foundation::LogChannel::Session);
    Track("TryingEmailLoginRegistration");
    const auto alive = _weak.GetRef();
    auto request =
        std::make_shared<network::SignUpRequest>(email, username, password, newsletterActive);
    request->Request(
        [this, alive](const std::shared_ptr<network::EmptyResponse>&) {
            if (alive) {
                Track("RegisteredWithEmail");
                ReloadApp("Email SignUpRequest success.");
            }
        },
        [this, alive, onConnectError](const RequestError& error) {
            if (alive) {
                HandleConnectError(onConnectError, true, error);
            }
        });
}

// --- Shared

void Session::SingleSignOn(ISingleSignOnProvider* provider, LoginCompleteCallback onComplete,
                           LoginErrorCallback onLoginError, bool connect) {
    const std::string mode = connect ? "Connect" : "Login";
    Log::Print("Entered Session SSO method | " + mode, kSso);
    if (!provider) {
        Log::Warning("No sign-in provider for this " + mode + "; the flow ends", kSso);
        return;
    }
    const SignInProviderKind kind = provider->Kind();
    const auto alive = _weak.GetRef();
    provider->SignIn(
        [this, alive, kind, mode, onComplete, onLoginError, connect](const LoginData& loginData) {
            if (!alive) {
                return;
            }
            Log::Print(mode + " with SSO token: " + Describe(loginData), kSso);
            SendSingleSignOn(loginData, kind, onComplete, onLoginError, connect);
        });
}

void Session::SendSingleSignOn(const LoginData& loginData, SignInProviderKind kind,
                               LoginCompleteCallback onComplete, LoginErrorCallback onLoginError,
                               bool connect) {
    std::shared_ptr<network::LoginRequestBase> request;
    switch (kind) {
        case SignInProviderKind::Kalvo:
            request = std::make_shared<network::KalvoSignInRequest>(loginData);
            break;
        case SignInProviderKind::Google:
            request = connect ? std::make_shared<network::GoogleConnectRequest>(loginData)
                              : std::make_shared<network::GoogleLoginRequest>(loginData);
            break;
        case SignInProviderKind::Facebook:
            request = connect ? std::make_shared<network::FacebookConnectRequest>(loginData)
                              : std::make_shared<network::FacebookLoginRequest>(loginData);
            break;
        case SignInProviderKind::Apple:
            request = std::make_shared<network::AppleSignInRequest>(loginData);
            break;
        case SignInProviderKind::Other:
            return;
    }
    // The completions may reload through this session: they run only while it lives.
    const auto alive = _weak.GetRef();
    request->Request(
        [alive, onComplete, loginData](const std::shared_ptr<network::LoginResponse>&) {
            if (alive && onComplete) {
                onComplete(loginData);
            }
        },
        [alive, onLoginError](const RequestError& error) {
            if (alive && onLoginError) {
                onLoginError(error);
            }
        });
}

void Session::HandleConnectError(LoginErrorCallback onConnectError, bool showError,
                                 const RequestError& error) {
    Log::Error("HandleConnectError: " + std::to_string(error.ErrorStatusCode), kSso);
    if (!showError) {
        if (onConnectError) {
            onConnectError(error);
        }
        return;
    }
    std::string text;
    switch (error.ErrorStatusCode) {
        case 6:
        case 111:
            text = Translate("login.con_fb_error_linked_desc", l10n::TextReplacement("casino", ""));
            break;
        case 212:
            text = Translate("emailregister.alert_username_not_another");
            break;
        case 221:
            text = Translate("emailregister.alert_register_email_already");
            break;
        default:
            text = Translate("login.alert_login_try_again_later_error") + "\n" + error.Message;
            break;
    }
    ShowError(text, [onConnectError, error] {
        if (onConnectError) {
            onConnectError(error);
        }
    });
}

}  // namespace core::app
