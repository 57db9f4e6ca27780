#pragma once
// Session: the player's backend session and everything that renews it.
//
// It owns the stored login (LastSession, the file "LastLogin" plus the credential store),
// checks at start-up whether the stored session still works by sending a heartbeat, creates a
// new session when it does not (migration token of the previous app first, then the stored
// login type, else a new device account), keeps it alive with a heartbeat every
// SessionRefreshRate seconds and sends an extra heartbeat when a feature asks for fresh state.
// The login, connect and switch-user flows (SwitchUserWith..., ConnectWith...) replace or
// extend the login and end by reloading the app; the providers' flows read SignInProviders.
//
//   Session session(services);                    // loads or imports the stored login
//   auto [outcome, request] = co_await session.LoadInitialSessionDataAsync({{4, 6, 115}});
//   if (outcome == Session::SessionResultType::Expired)
//       std::tie(outcome, request) = co_await session.CreateSessionAsync();
//   session.StartSessionReloadInterval();        // heartbeat every 60 s from now on
//   session.SessionUpdated.Subscribe(...);        // every heartbeat that came back answered
//
// The session id reaches every request that asks for it: the running session installs itself
// as the request framework's session-id provider (RequestContext) and as the refresh of an
// accepted purchase close. A login call whose caller set StoreLoginOf stores its answer in
// Current() before any success callback, so that callback already finds the new session.
//
// Secrets. Passwords and tokens live only in the credential store; session ids appear in log
// lines only masked to their last four characters; tokens, passwords, the migration token and
// the direct-login hash never.
//
// Failures stay inside: a heartbeat that fails is classified (ValidateResult), a damaged
// stored login is logged and a new device account follows, a stored "LastLogin" that cannot
// be read is moved aside and replaced by an empty record.
//
// Rules: main thread only; asynchronous operations continue on the main thread. One Session
// per run of the scene "App" (a reload makes a new one); NumSessionLoadErrors and the stored
// login outlive it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/LastSession.h"
#include "core/base/ISingleSignOnProvider.h"
#include "core/base/KpiHook.h"
#include "core/l10n/TextReplacement.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/engine/WeakFactory.h"

namespace platform::engine {
class Component;
}
namespace platform::storage {
class CredentialStore;
class SettingsStore;
}  // namespace platform::storage
namespace core::network {
class BaseRequest;
class LoginRequestBase;
struct LoginResponse;
}  // namespace core::network

namespace core::app {

// What Session needs of the rest of the application; an empty function reads as noted.
struct SessionServices {
    // The settings store that LocalStorage is bound to (required).
    platform::storage::SettingsStore* settings = nullptr;
    // The secure store of passwords and tokens (required).
    platform::storage::CredentialStore* credentials = nullptr;
    // KpiManager::Track. Empty: nothing is tracked.
    KpiHook track;
    // The root object that hosts the heartbeat timer. Empty or null: no timer (error line).
    std::function<platform::engine::Component*()> root;
    // App::SessionRefreshRate in seconds. Empty: 60.
    std::function<double()> sessionRefreshRate;
    // DataManager::ServerTime. Empty: the device's clock.
    std::function<std::chrono::system_clock::time_point()> serverTime;
    // Data::UserData::IsSet and Data::UserData::Id. Empty: no user data, empty id.
    std::function<bool()> hasUserData;
    std::function<std::string()> userId;
    // The app version and the remote settings' revision for the heartbeat. Empty: the running
    // Config's version and revision 0.
    std::function<network::HeartbeatFacts()> heartbeatFacts;
    // App::ShowError. Empty: the popup is skipped and its continuation runs at once.
    std::function<void(const std::string& text, std::function<void()> onContinue,
                       const std::string& errorCode)>
        showError;
    // The translated text of a slug. Empty: the running LocalizationManager's text.
    std::function<std::string(const std::string& slug,
                              const std::optional<l10n::TextReplacement>& replacement)>
        translate;
    // App::Reload with its reason. Empty: nothing (error line).
    std::function<void(const std::string& reason)> reload;
    // Tells the backend the new account's language. Empty:
    // LocalizationManager::ChangeLanguageAsync.
    std::function<platform::engine::Task<void>(std::string localeLong)> changeLanguage;
    // Device::LocaleLong. Empty: the device's own answer.
    std::function<std::string()> deviceLocaleLong;
    // The sign-in providers (FrameworkManager::Facebook, Google, Apple, Kalvo). Empty or
    // null: the provider flows end at once.
    std::function<ISingleSignOnProvider*(SignInProviderKind kind)> provider;
};

class Session {
public:
    enum class SessionResultType {
        Error = 0,
        Banned = 1,
        Expired = 2,
        Loaded = 3,
        UserLogin = 4,
        Deleted = 5
    };

    // An outcome with the request that produced it (none when nothing was sent).
    struct Result {
        SessionResultType type = SessionResultType::Error;
        std::shared_ptr<network::BaseRequest> request;
    };

    using LoginErrorCallback = std::function<void(const network::RequestError& error)>;
    using LoginCompleteCallback = std::function<void(const LoginData& loginData)>;

    // Loads the stored login, or imports the previous app's on the very first start.
    explicit Session(SessionServices services);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The live session (the one made last), or nullptr.
    static Session* Current();
    // The request framework's readings of the live session (Current()): the session id every
    // request carries, and the session refresh after a purchase is closed. Installed once per
    // process by the app's wiring, and by the tests that run a Session of their own.
    static void InstallRequestHooks();

    // --- State
    app::LastSession& LastSession() { return _lastSession; }
    const app::LastSession& LastSession() const { return _lastSession; }
    const std::optional<std::string>& SessionId() const { return _lastSession.SessionId; }
    bool HasSession() const { return _lastSession.SessionId.has_value(); }
    bool HasUserData() const;
    std::chrono::system_clock::time_point SessionStartedAt() const { return _sessionStartedAt; }
    // Now minus (SessionStartedAt plus half a second).
    std::chrono::duration<double> SessionLength() const;

    // Raised after every heartbeat of this object that came back with a response.
    platform::engine::Event<const std::shared_ptr<network::HeartbeatRequest>&> SessionUpdated;

    // Consecutive start-up validations without user data; survives reloads.
    static int NumSessionLoadErrors() { return _numSessionLoadErrors; }
    static void SetNumSessionLoadErrors(int count) { _numSessionLoadErrors = count; }

    // --- Validation and creation
    // No request: Expired; no error: Loaded; no response or HTTP 500: Error; then by API
    // error code: 4 Deleted, 6 Expired, 115 Banned, any other Error.
    static SessionResultType ValidateResult(const network::BaseRequest* request);
    // One heartbeat with the stored session; none (nothing sent) without a session id.
    platform::engine::Task<std::shared_ptr<network::HeartbeatRequest>> LoadSessionDataAsync(
        std::optional<std::vector<int>> ignoreErrorCodes);
    // The start-up validation: Loaded with user data; the third validation in a row without
    // user data UserLogin; otherwise ValidateResult.
    platform::engine::Task<Result> LoadInitialSessionDataAsync(
        std::optional<std::vector<int>> ignoreErrorCodes);
    // Counts one more validation without user data; true (and back to 0) at the third.
    bool HasToManySessionError();
    // Logs in again without the player, then validates the new session.
    platform::engine::Task<Result> CreateSessionAsync();

    // --- Keeping it alive
    // Reload(true) every SessionRefreshRate seconds on the root object, first after one interval.
    void StartSessionReloadInterval();
    // An extra heartbeat; without force at most one per 4 seconds of server time. An expired
    // answer clears the session and shows the expiry popup, a banned one the ban popup; both
    // buttons reload the app.
    void Reload(bool force);

    // --- The stored login
    // Replaces the whole record by the new session and type; persist writes it.
    void SetSession(const std::string& sessionId, std::int64_t validUntil,
                    app::LastSession::LoginType loginType, bool persist);
    void ClearSession(bool onlySession);
    void ClearCredentials();
    // Writes "LastLogin" and the credential store.
    void PersistSession();

    // --- Variants of SetSession that keep a credential (persisted)
    void SetEmailSession(const std::string& sessionId, std::int64_t validUntil,
                         const std::string& email, const std::string& password);
    // The provider's login type with its token (nothing for a kind without a row).
    void SetProviderSession(SignInProviderKind kind, const std::string& sessionId,
                            std::int64_t validUntil, const std::string& token);
    // Has the live session (Current()) store the login call's accepted answer as its login of
    // that type: Email with the body's "email" and "password", a provider's type with the
    // token of its body field, any other type alone. Without a live session: an error line.
    static void StoreLoginOf(network::LoginRequestBase& request, app::LastSession::LoginType type);

    // --- Switch user: the current account is replaced; success reloads the app
    void SwitchUserWithEmail(const std::string& email, const std::string& password,
                             LoginErrorCallback onLoginError);
    // The provider's sign-in and login call; success reloads ("<name> SSO login.").
    void SwitchUserWith(SignInProviderKind kind, LoginErrorCallback onLoginError);
    // Forgets session and credentials and reloads: the start-up makes a new device account.
    void SwitchUserToDirectPlay();

    // --- Connect: attach a provider or an e-mail registration to the current account
    // The provider's sign-in and connect call; success reloads ("ConnectWith<name> SSO login.").
    void ConnectWith(SignInProviderKind kind, LoginErrorCallback onConnectError, bool showError);
    // ConnectWith(Facebook, ...); the side menu's connect row leaves the error to the popup.
    void ConnectWithFacebook(LoginErrorCallback onConnectError = {}, bool showError = true) {
        ConnectWith(SignInProviderKind::Facebook, std::move(onConnectError), showError);
    }
    void ConnectWithEmail(const std::string& email, const std::string& username,
                          const std::string& password, bool newsletterActive,
                          LoginErrorCallback onConnectError);

    // --- Shared by the flows
    // Runs the provider's sign-in and sends its login data to the backend's call for it.
    void SingleSignOn(ISingleSignOnProvider* provider, LoginCompleteCallback onComplete,
                      LoginErrorCallback onLoginError, bool connect);
    // Shows (showError) or forwards a connect failure.
    void HandleConnectError(LoginErrorCallback onConnectError, bool showError,
                            const network::RequestError& error);

private:
    void StoreLogin(app::LastSession::LoginType type, const network::BaseRequest& request,
                    const network::LoginResponse& answer);
    void LoadStoredLogin();
    void MoveMigrationTokenOutOfSettings();
    void Track(std::string_view event, const TrackingParameters& parameters = {}) const;
    void ReloadApp(const std::string& reason) const;
    void ShowError(const std::string& text, std::function<void()> onContinue) const;
    std::string Translate(const std::string& slug,
                          const std::optional<l10n::TextReplacement>& replacement = {}) const;
    network::HeartbeatFacts HeartbeatFacts() const;
    ISingleSignOnProvider* Provider(SignInProviderKind kind) const;
    platform::engine::Task<void> ReloadHeartbeatAsync();
    void SendSingleSignOn(const LoginData& loginData, SignInProviderKind kind,
                          LoginCompleteCallback onComplete, LoginErrorCallback onLoginError,
                          bool connect);
    // The login by the stored type (step 2 of CreateSessionAsync); none to go on validating.
    platform::engine::Task<std::optional<Result>> LoginWithStoredType();

    SessionServices _services;
    app::LastSession _lastSession;
    std::chrono::system_clock::time_point _sessionStartedAt;
    std::optional<std::chrono::system_clock::time_point> _lastReloadTime;
    // Read by continuations that may outlive this object (timers, sign-ins, answers).
    platform::engine::WeakFactory<Session> _weak{this};

    static inline int _numSessionLoadErrors = 0;
};

}  // namespace core::app
