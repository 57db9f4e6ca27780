// The login, connect and switch-user flows of Session, the variants of SetSession that keep a
// credential and the storing of accepted login answers.

#include "core/app/Session.h"
#include "core/app/SignInProviders.h"
#include "core/network/requests/session/AccountRequests.h"
#include "core/network/requests/session/LoginRequests.h"
#include "core/network/transport/SecretMask.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::app {
namespace {

using foundation::Log;
using network::BaseRequest;
using network::RequestError;
using LoginType = LastSession::LoginType;

constexpr std::string_view kSso = foundation::LogChannel::Sso;

// The login data as the sign-on log line shows it: "[key, value]" per line, secrets masked.
std::string Describe(const LoginData& loginData) {
    std::string text;
    for (const auto& [key, value] : loginData) {
        std::string shown = value;
        // The secret test comes first, so a key that counts as secret is replaced whole. The
        // e-mail is shortened by MaskEmail, and the value of any other key is logged as it is.
        if (network::SecretMask::IsSecretKey(key)) {
            shown = std::string(network::SecretMask::kMasked);
        } else if (key == "email") {
            shown = network::SecretMask::MaskEmail(value);
        }
        // The break goes in front of each entry but the first, so two plain entries a=1 and b=2
        // give "[a, 1]", a line break and "[b, 2]", with no trailing break.
        if (!text.empty()) {
            text += "\n";
        }
        text += "[" + key + ", " + shown + "]";
    }
    return text;
}

}  // namespace

// --- Variants of SetSession and the stored answers of login calls

void Session::SetEmailSession(const std::string& sessionId, std::int64_t validUntil,
                              const std::string& email, const std::string& password) {
    // SetSession replaces the whole record, so it has to run before the credentials are filled in;
    // the other way round it would wipe them. Passing false holds back the write, so that
    // PersistSession below stores session and credentials together.
    SetSession(sessionId, validUntil, LoginType::Email, false);
    _lastSession.Email = email;
    _lastSession.Password = password;
    PersistSession();
}

void Session::SetProviderSession(SignInProviderKind kind, const std::string& sessionId,
                                 std::int64_t validUntil, const std::string& token) {
    const SignInProvider* provider = FindSignInProvider(kind);
    // Returning before SetSession leaves the stored login as it was when the kind has no row in
    // the provider table.
    if (!provider) {
        Log::Error("No sign-in provider stores a session of this kind", kSso);
        return;
    }
    SetSession(sessionId, validUntil, provider->loginType, false);
    // The table row holds a pointer to member that names the LastSession field for this provider's
    // token, so one method serves each provider in the table.
    _lastSession.*provider->token = token;
    PersistSession();
}

void Session::StoreLoginOf(network::LoginRequestBase& request, LoginType type) {
    // The handler keeps the login type but no Session pointer. It looks up Current() when the
    // answer arrives, so after a reload in between, the login lands in the session that is live
    // then.
    request.OnAccepted([type](const BaseRequest& accepted, const network::LoginResponse& answer) {
        Session* session = Current();
        if (!session) {
            Log::Error("No session to store the login of " + accepted.Path() + " in",
                       foundation::LogChannel::Session);
            return;
        }
        session->StoreLogin(type, accepted, answer);
    });
}

void Session::StoreLogin(LoginType type, const BaseRequest& request,
                         const network::LoginResponse& answer) {
    const std::string& id = answer.Session->Id;
    const std::int64_t validUntil = answer.Session->ValidUntil;
    // The credentials are read back from the body of the request that was just accepted, so the
    // field names used here must match those the request writes. Email is handled apart because it
    // keeps two values; a provider keeps one token. A type that is neither has no credential to
    // add and is persisted straight away.
    if (type == LoginType::Email) {
        SetEmailSession(id, validUntil, request.BodyText("email"), request.BodyText("password"));
    } else if (const SignInProvider* provider = FindSignInProvider(type)) {
        SetProviderSession(provider->kind, id, validUntil, request.BodyText(provider->tokenField));
    } else {
        SetSession(id, validUntil, type, true);
    }
}

// --- Switch user

void Session::SwitchUserWithEmail(const std::string& email, const std::string& password,
                                  LoginErrorCallback onLoginError) {
    const auto alive = _weak.GetRef();
    auto request = std::make_shared<network::EmailLoginRequest>(email, password);
    // Registered before the request is sent, so the login is already stored and persisted when the
    // success callback runs, and that callback only has to reload.
    StoreLoginOf(*request, LoginType::Email);
    request->Request(
        [this, alive](const std::shared_ptr<network::LoginResponse>&) {
            if (alive) {
                ReloadApp("LoadSessionDataAsync");
            }
        },
        [this, alive, onLoginError](const RequestError& error) {
            // Only tracking needs this session. The caller's callback runs even when the session
            // is gone, unlike in the provider flows, where it is then dropped.
            if (alive) {
                Track("LoginFailed");
            }
            if (onLoginError) {
                onLoginError(error);
            }
        });
}

void Session::SwitchUserWith(SignInProviderKind kind, LoginErrorCallback onLoginError) {
    const SignInProvider* provider = FindSignInProvider(kind);
    if (!provider) {
        Log::Warning("No sign-in provider to switch the user with", kSso);
        return;
    }
    const std::string reason = std::string(provider->name) + " SSO login.";
    // The completion uses this without a check of its own, because SendSingleSignOn calls it only
    // while the session lives. The reason is captured by value, since the callback runs after this
    // method has returned.
    SingleSignOn(
        Provider(kind), [this, reason](const LoginData&) { ReloadApp(reason); },
        std::move(onLoginError), false);
}

void Session::SwitchUserToDirectPlay() {
    // With false the credentials go as well as the session. This must come before the reload,
    // because the Session made by the reload loads the stored login in its constructor.
    ClearSession(false);
    ReloadApp("SwitchUserToDirectPlay");
}

// --- Connect

void Session::ConnectWith(SignInProviderKind kind, LoginErrorCallback onConnectError,
                          bool showError) {
    const SignInProvider* provider = FindSignInProvider(kind);
    if (!provider) {
        Log::Warning("No sign-in provider to connect", kSso);
        return;
    }
    // An empty event name in the table row means that nothing is tracked. The attempt is tracked
    // before the provider object is looked up, so it counts even if the flow then ends for lack of
    // one.
    if (!provider->connectTried.empty()) {
        Track(provider->connectTried);
    }
    const std::string reason = "ConnectWith" + std::string(provider->name) + " SSO login.";
    const std::string_view connected = provider->connected;
    SingleSignOn(
        Provider(kind),
        [this, reason, connected](const LoginData&) {
            // Tracked before the reload, which replaces this session with a new one.
            if (!connected.empty()) {
                Track(connected);
            }
            ReloadApp(reason);
        },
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
    // StoreLoginOf is not used here: the answer is an EmptyResponse without a session, so the
    // stored login stays as it is and the reload starts from it.
    request->Request(
        [this, alive](const std::shared_ptr<network::EmptyResponse>&) {
            if (alive) {
                Track("RegisteredWithEmail");
                ReloadApp("Email SignUpRequest success.");
            }
        },
        [this, alive, onConnectError](const RequestError& error) {
            // HandleConnectError works through this session's services, so once the session is
            // gone neither the popup nor the caller's callback follows.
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
        // Neither callback runs on this path, so a caller must not count on hearing back.
        return;
    }
    const SignInProviderKind kind = provider->Kind();
    const auto alive = _weak.GetRef();
    // SignIn gets this one callback only, so onLoginError reports failures of the backend call and
    // not of the provider's own sign-in. The kind was copied beforehand, so the callback doesn't
    // need the provider pointer.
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
    const SignInProvider* provider = FindSignInProvider(kind);
    if (!provider) {
        return;
    }
    auto request = connect ? provider->connect(loginData) : provider->login(loginData);
    // Done for connect as well as login: a successful connect also turns the stored login into
    // this provider's type with its token.
    StoreLoginOf(*request, provider->loginType);
    // The completions may reload through this session: they run only while it lives.
    const auto alive = _weak.GetRef();
    // The login data is captured by value, because the reference passed in need not outlive this
    // call while the answer comes later.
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
    // Without the popup the error goes straight to the caller, with no text chosen or translated.
    if (!showError) {
        if (onConnectError) {
            onConnectError(error);
        }
        return;
    }
    std::string text;
    // The code only selects the text. For example, 212 shows the username text, while a code
    // without a case, such as 500, shows the general text followed by the error's own message on a
    // new line.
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
    // The caller hears of the error only once the popup is continued. The continuation holds
    // copies and not this, so it does not depend on the session still being there.
    ShowError(text, [onConnectError, error] {
        if (onConnectError) {
            onConnectError(error);
        }
    });
}

}  // namespace core::app
