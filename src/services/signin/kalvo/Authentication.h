#pragma once
// Authentication: one sign-in at the group's identity provider, with the token cache in the
// device's secure store. Made by Kalvo::Init; reached as Kalvo::Auth().
//
//   auth.SignInSucceeded.Subscribe([](const KalvoUser& user) { ... });   // the outcome
//   auth.SignInFailed.Subscribe([](const std::string& error) { ... });
//   auth.AuthenticateAsync({.SignInViewMargins = Margins{0, 0, 192, 0}}).Forget("sso");
//   auth.DestroySignInOverlay();                                  // the player closed it
//
// The sign-in (AuthenticateAsync):
//   1. A cached set (an ID token stored) goes straight to step 5: no page.
//   2. A new PKCE pair; the sign-in page (GetLoginUrl) in the web view; SignInShown. The page
//      ends with a code (SignInRemoved) or an error (SignInFailed).
//   3. An error: flush the cache and end.
//   4. An empty code: flush, wait 2 s, start again. Else POST "/oauth/token" (form: grant_type,
//      client_id, code_verifier, code, redirect_uri, token_endpoint_auth_method) and cache the
//      set; no set (or no ID token) continues as step 7.
//   5. GET "/oauth/userInfo" with "Authorization: Bearer <access token>".
//   6. A user (a 2xx answer with a "sub"): SignInSucceeded and end.
//   7. No user: flush, wait 2 s, start again.
// After MaxRestarts restarts the next one ends with SignInFailed("Authentication error").
// DestroySignInOverlay removes the page and raises SignInRemoved; that sign-in never ends.
// An unexpected failure inside the flow ends it without a notification (a debug line).
//
// The cache: "KALVO_token_id_token", "KALVO_token_access_token", "KALVO_token_refresh_token"
// in the credential store; an empty entry is no value. A new set keeps the stored refresh
// token when it brings none. There is no refresh and no expiry.
//
// Addresses. The endpoint loses its trailing "/"; the redirect address gets "https://" in front
// when it lacks it and loses its trailing "/".
//
// Rules: main thread only. Lives for the process (Kalvo owns it). No log line carries a
// token, a code, the verifier or an address with a code.

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/engine/WeakFactory.h"
#include "services/signin/kalvo/AuthToken.h"
#include "services/signin/kalvo/KalvoUser.h"
#include "services/signin/kalvo/WebViewHandler.h"

namespace platform::net {
struct HttpRequest;
struct HttpResponse;
}  // namespace platform::net

namespace services::signin::kalvo {

struct AuthOptions {
    bool SignInViewBackgroundTransparent = false;
    std::optional<Margins> SignInViewMargins;
};

class Authentication {
public:
    static constexpr int MaxRestarts = 3;
    static constexpr double RestartDelaySeconds = 2.0;
    static constexpr double RequestTimeoutSeconds = 15.0;
    static constexpr const char* IdTokenKey = "KALVO_token_id_token";
    static constexpr const char* AccessTokenKey = "KALVO_token_access_token";
    static constexpr const char* RefreshTokenKey = "KALVO_token_refresh_token";
    static constexpr const char* AuthenticationError = "Authentication error";

    // No handler: a MobileWebViewHandler on the redirect address.
    Authentication(const std::string& clientId, const std::string& endpoint,
                   const std::string& redirectUrl,
                   std::unique_ptr<WebViewHandler> handler = nullptr);
    ~Authentication();
    Authentication(const Authentication&) = delete;
    Authentication& operator=(const Authentication&) = delete;

    // --- Notifications
    platform::engine::Event<const KalvoUser&> SignInSucceeded;
    platform::engine::Event<> SignInShown;
    platform::engine::Event<> SignInRemoved;
    platform::engine::Event<const std::string&> SignInFailed;

    // --- Operations
    platform::engine::Task<void> AuthenticateAsync(AuthOptions options);
    void DestroySignInOverlay();
    void ClearSignInCache() { FlushTokenSetCache(); }
    // Flushes the cache and asks the provider to sign out, without waiting for its answer.
    void Logout();

    // --- Steps
    std::string GetLoginUrl() const;
    std::optional<AuthToken> CacheTokenSet(const AuthToken& set);
    std::optional<AuthToken> GetAuthToken() const;
    void FlushTokenSetCache();

    // --- Readings
    const std::string& ClientId() const { return _clientId; }
    const std::string& Endpoint() const { return _endpoint; }
    const std::string& RedirectUrl() const { return _redirectUrl; }
    WebViewHandler& Handler() const { return *_webviewHandler; }
    // The sign-in page's address without its query while the page is shown, else empty.
    const std::string& ShownPage() const { return _shownPage; }

private:
    platform::engine::Task<std::string> RequestAuthCodeAsync(std::string url, AuthOptions options);
    platform::engine::Task<std::optional<AuthToken>> RequestAccessTokenAsync(std::string code);
    platform::engine::Task<std::optional<KalvoUser>> GetUserInfo(AuthToken set);
    platform::engine::Task<platform::net::HttpResponse> Send(platform::net::HttpRequest request);

    std::string _clientId;
    std::string _endpoint;
    std::string _redirectUrl;
    std::unique_ptr<WebViewHandler> _webviewHandler;
    std::string _shownPage;
    platform::engine::WeakFactory<Authentication> _weak{this};
};

}  // namespace services::signin::kalvo
