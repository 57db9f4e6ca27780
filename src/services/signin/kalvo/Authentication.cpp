/*
 * Runs the authorization-code sign-in with PKCE and keeps its tokens in the credential store.
 * AuthenticateAsync leads: it uses a cached token set or else gets a code from the web view and
 * exchanges it for tokens, and then fetches the user with them. An empty code or a missing user
 * clears the cache and starts the next pass, up to a limit. The coroutines take a weak reference
 * before their first wait and test it after each one, since the object may be destroyed meanwhile.
 */
#include "services/signin/kalvo/Authentication.h"

#include <cctype>
#include <exception>
#include <utility>

#include "platform/net/http/HttpClient.h"
#include "platform/storage/CredentialStore.h"
#include "services/signin/kalvo/AuthRedirect.h"
#include "services/signin/kalvo/Kalvo.h"
#include "services/signin/kalvo/MobileWebViewHandler.h"
#include "services/signin/kalvo/Pkce.h"

namespace services::signin::kalvo {

namespace {

using platform::engine::Task;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

constexpr std::string_view kHttps = "https://";

// Paths are appended with their own slash, so an endpoint kept as "host/" would give
// "host//authorize".
std::string WithoutTrailingSlashes(std::string text) {
    while (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

// RFC 3986: letters, digits and "-._~" stay, every other byte is "%XX".
std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Made unsigned because isalnum is undefined for negative values and the shift must give
        // an index from 0 to 15. A blank is 0x20, so kHex[2] and kHex[0] give "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

// A missing store and a missing entry both read as empty text, so callers have one case to test.
std::string Stored(const char* key) {
    const auto* store = Kalvo::Platform().credentials;
    return store ? store->Read(key).value_or(std::string()) : std::string();
}

void Store(const char* key, const std::string& value) {
    if (auto* store = Kalvo::Platform().credentials) {
        store->Put(key, value);
    }
}

// The parts of an answer that a debug line may name.
std::string Described(const HttpResponse& response) {
    return std::to_string(response.body.size()) + " bytes, HTTP " + std::to_string(response.status);
}

}  // namespace

// A redirect given as "site/sso/" gets the scheme in front and loses its last slash. Members are
// initialised in the order of their declaration, so _redirectUrl must be declared before
// _webviewHandler, whose default reads it.
Authentication::Authentication(const std::string& clientId, const std::string& endpoint,
                               const std::string& redirectUrl,
                               std::unique_ptr<WebViewHandler> handler)
    : _clientId(clientId),
      _endpoint(WithoutTrailingSlashes(endpoint)),
      _redirectUrl(WithoutTrailingSlashes(
          redirectUrl.starts_with(kHttps) ? redirectUrl : std::string(kHttps) + redirectUrl)),
      _webviewHandler(handler ? std::move(handler)
                              : std::make_unique<MobileWebViewHandler>(_redirectUrl)) {}

Authentication::~Authentication() = default;

std::string Authentication::GetLoginUrl() const {
    std::string url = _endpoint + "/authorize?" + "client_id=" + _clientId +
                      "&redirect_uri=" + Escaped(_redirectUrl) + "&response_type=code" +
                      "&token_endpoint_auth_method=none" +
                      "&scope=" + Escaped("openid email profile") +
                      "&code_challenge=" + Pkce::CodeChallenge() + "&code_challenge_method=S256";
    std::string spaced;
    // Parts joined without Escaped, such as the client id, may still hold blanks; the escaped ones
    // have none left, so nothing is escaped twice.
    for (const char c : url) {
        spaced += c == ' ' ? std::string("%20") : std::string(1, c);
    }
    return spaced;
}

std::optional<AuthToken> Authentication::CacheTokenSet(const AuthToken& set) {
    Store(IdTokenKey, set.IdToken);
    Store(AccessTokenKey, set.AccessToken);
    // An answer without a refresh token keeps the one already stored, which an empty write would
    // lose.
    if (!set.RefreshToken.empty()) {
        Store(RefreshTokenKey, set.RefreshToken);
    }
    // Read back from the store rather than returned directly: with no credential store, or with an
    // empty id token, the result is nothing and the caller starts another pass.
    return GetAuthToken();
}

std::optional<AuthToken> Authentication::GetAuthToken() const {
    AuthToken set{Stored(IdTokenKey), Stored(AccessTokenKey), Stored(RefreshTokenKey)};
    // The id token alone decides whether there is a set. Empty text is also what
    // FlushTokenSetCache writes, so a flushed cache counts as none.
    if (set.IdToken.empty()) {
        return std::nullopt;
    }
    return set;
}

void Authentication::FlushTokenSetCache() {
    Store(IdTokenKey, "");
    Store(AccessTokenKey, "");
    Store(RefreshTokenKey, "");
}

void Authentication::DestroySignInOverlay() {
    _shownPage.clear();
    // No result is set here for a code request that is still waiting: closing the page is not
    // reported as an error.
    _webviewHandler->DestroyWebView();
    SignInRemoved.Raise();
}

void Authentication::Logout() {
    // The local tokens go first and do not depend on the request below, whose answer is ignored.
    FlushTokenSetCache();
    if (auto* http = Kalvo::Platform().http) {
        auto request = HttpRequest::Get(_endpoint + "/v2/logout?returnTo=" + Escaped(_redirectUrl) +
                                        "&client_id=" + _clientId);
        request.timeoutSeconds = RequestTimeoutSeconds;
        request.connectTimeoutSeconds = RequestTimeoutSeconds;
        http->Send(std::move(request), [](const HttpResponse&) {});
    }
}

Task<void> Authentication::AuthenticateAsync(AuthOptions options) {
    const auto self = _weak.GetRef();
    try {
        for (int restarts = 0;; ++restarts) {
            // The first pass has restarts at 0, so the limit allows one pass more than its number:
            // a limit of 3 would run passes 0 to 3 and give up on the next turn.
            if (restarts > MaxRestarts) {
                Kalvo::LogDebug("Giving up after " + std::to_string(MaxRestarts) + " restarts");
                SignInFailed.Raise(AuthenticationError);
                co_return;
            }
            if (restarts > 0) {
                // Only repeated passes wait, so a failing provider is not asked again at once and
                // the first attempt starts without delay.
                co_await platform::engine::Delay(RestartDelaySeconds);
                if (!self) {
                    co_return;
                }
            }
            // A cached set skips the web page. If it no longer gives a user, the flush at the end
            // of the pass empties the cache, and the next pass opens the page.
            std::optional<AuthToken> set = GetAuthToken();
            if (!set) {
                // Must come before GetLoginUrl, which puts the challenge into the address.
                // RequestAccessTokenAsync later sends the verifier, and under PKCE the provider
                // accepts the code only if the two belong together.
                if (!Pkce::Init()) {
                    Kalvo::LogDebug("No random source for the sign-in");
                    SignInFailed.Raise(AuthenticationError);
                    co_return;
                }
                const std::string code = co_await RequestAuthCodeAsync(GetLoginUrl(), options);
                if (!self) {
                    co_return;
                }
                // The mark that OnAuthError sets for an error page. That handler raises
                // SignInFailed itself, so raising it here would report one failure twice.
                if (code == "-1") {
                    FlushTokenSetCache();
                    co_return;
                }
                if (code.empty()) {
                    Kalvo::LogDebug("Empty authorization code; starting again");
                    FlushTokenSetCache();
                    continue;
                }
                const auto received = co_await RequestAccessTokenAsync(code);
                if (!self) {
                    co_return;
                }
                set = received ? CacheTokenSet(*received) : std::nullopt;
            }
            if (set) {
                const auto user = co_await GetUserInfo(*set);
                if (!self) {
                    co_return;
                }
                if (user) {
                    SignInSucceeded.Raise(*user);
                    co_return;
                }
            }
            Kalvo::LogDebug("No user; starting again");
            FlushTokenSetCache();
        }
    } catch (const std::exception& error) {
        if (self) {
            Kalvo::LogDebug(std::string("Sign-in ended: ") + error.what());
        }
    }
}

// No coroutine: it sets up the view at once and returns the task of source, which the copies held
// by the two handlers complete later.
Task<std::string> Authentication::RequestAuthCodeAsync(std::string url, AuthOptions options) {
    platform::engine::TaskCompletionSource<std::string> source;
    _webviewHandler->CreateWebView(options.SignInViewMargins,
                                   options.SignInViewBackgroundTransparent);
    // The handlers can hold a plain this because the view handler that stores them is owned by
    // this object.
    _webviewHandler->OnAuthCodeReceived = [this, source](const std::string& code) mutable {
        _shownPage.clear();
        SignInRemoved.Raise();
        // Set last, so SignInRemoved has been raised before the waiting sign-in can go on.
        source.TrySetResult(code);
    };
    _webviewHandler->OnAuthError = [this, source](const std::string& error) mutable {
        _shownPage.clear();
        source.TrySetResult(std::string("-1"));
        SignInFailed.Raise(error);
    };
    // Loaded after both handlers are in place, so an answer during loading is not missed.
    _webviewHandler->LoadUrl(url);
    // Kept without its query, and left empty when the handler has no web view.
    _shownPage = _webviewHandler->HasWebView() ? AuthRedirect::WithoutQuery(url) : std::string();
    SignInShown.Raise();
    return source.GetTask();
}

Task<std::optional<AuthToken>> Authentication::RequestAccessTokenAsync(std::string code) {
    const auto self = _weak.GetRef();
    // The client id and redirect address repeat those of GetLoginUrl; OAuth requires the redirect
    // address to be identical in both requests.
    auto request =
        HttpRequest::PostForm(_endpoint + "/oauth/token", {{"grant_type", "authorization_code"},
                                                           {"client_id", _clientId},
                                                           {"code_verifier", Pkce::CodeVerifier()},
                                                           {"code", code},
                                                           {"redirect_uri", _redirectUrl},
                                                           {"token_endpoint_auth_method", "none"}});
    const HttpResponse response = co_await Send(std::move(request));
    if (!self) {
        co_return std::nullopt;
    }
    // An error status and a body that does not parse end the same way, as nothing, and the caller
    // then starts over.
    auto set = response.IsSuccessStatus() ? AuthToken::FromJson(response.Text()) : std::nullopt;
    if (!set) {
        Kalvo::LogDebug("Error while parsing token data: " + Described(response));
    }
    co_return set;
}

Task<std::optional<KalvoUser>> Authentication::GetUserInfo(AuthToken set) {
    const auto self = _weak.GetRef();
    auto request = HttpRequest::Get(_endpoint + "/oauth/userInfo");
    request.SetBearerToken(set.AccessToken);
    const HttpResponse response = co_await Send(std::move(request));
    if (!self) {
        co_return std::nullopt;
    }
    auto user = response.IsSuccessStatus() ? KalvoUser::FromJson(response.Text()) : std::nullopt;
    if (!user) {
        Kalvo::LogDebug("Error while parsing userInfo response: " + Described(response));
        co_return std::nullopt;
    }
    // Filled in from the token set, because the success handler in KalvoSSO hands on the user's
    // access token.
    user->AccessToken = set.AccessToken;
    co_return user;
}

Task<HttpResponse> Authentication::Send(HttpRequest request) {
    platform::engine::TaskCompletionSource<HttpResponse> source;
    auto* http = Kalvo::Platform().http;
    if (!http) {
        // Without a client the caller gets a finished task with an error response, not one that
        // would never complete.
        HttpResponse none;
        none.error = "no HTTP client";
        return Task<HttpResponse>::FromResult(std::move(none));
    }
    request.timeoutSeconds = RequestTimeoutSeconds;
    request.connectTimeoutSeconds = RequestTimeoutSeconds;
    http->Send(std::move(request), [source](HttpResponse response) mutable {
        source.TrySetResult(std::move(response));
    });
    return source.GetTask();
}

}  // namespace services::signin::kalvo
