#pragma once
// Kalvo: the entry of the group sign-on package. It signs a player in at the group's
// identity provider (OAuth 2.0 authorization code with PKCE S256) and hands back the user
// info with the access token; it knows nothing of the casino backend.
//
//   Kalvo::SetPlatform({&http, &credentials});        // once, the device side
//   Kalvo::DebugMode = true;
//   Kalvo::Init(clientId, "https://id.site.invalid", "www.site.invalid/sso");
//   auto* auth = Kalvo::Auth();
//   auth->SignInSucceeded.Subscribe([](const KalvoUser& user) { send(user.AccessToken); });
//   auth->AuthenticateAsync(options).Forget("sso");
//
// Init. The first call makes the one instance and its Authentication; every later call
// writes the debug line "Already initiated" and returns that instance, its arguments ignored.
// Auth before Init logs the error "Please call Kalvo.Init() before using any service." and
// returns nullptr.
//
// Debug lines. LogDebug writes "[KALVO] <message>" on "sso" while DebugMode is set. They never
// carry a token, a code, the verifier or an address with a code.
//
// Rules: main thread only. The instance lives for the process (Shutdown ends it, for the
// process end and for tests); the platform's client and store must outlive it.

#include <memory>
#include <string>

namespace platform::net {
class HttpClient;
}
namespace platform::storage {
class CredentialStore;
}

namespace services::signin::kalvo {

class Authentication;

// The device side of the package.
struct KalvoPlatform {
    // The HTTP client of the token and user-info calls. Null: every call fails.
    platform::net::HttpClient* http = nullptr;
    // The secure store of the cached token set. Null: nothing is cached.
    platform::storage::CredentialStore* credentials = nullptr;
};

class Kalvo {
public:
    static inline bool DebugMode = false;

    static void SetPlatform(KalvoPlatform platform);
    static const KalvoPlatform& Platform();

    static Kalvo& Init(const std::string& clientId, const std::string& endpoint,
                       const std::string& redirectUrl);
    // The instance, or nullptr before Init.
    static Kalvo* Instance();
    static Authentication* Auth();
    static void LogDebug(const std::string& message);
    static void Shutdown();

    ~Kalvo();
    Kalvo(const Kalvo&) = delete;
    Kalvo& operator=(const Kalvo&) = delete;

private:
    explicit Kalvo(std::unique_ptr<Authentication> auth);

    std::unique_ptr<Authentication> _auth;
};

}  // namespace services::signin::kalvo
