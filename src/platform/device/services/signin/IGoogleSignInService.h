#pragma once
// The Google sign-in service as the program's provider sees it: configured once per process,
// then asked to sign in on its default instance.
//
//   if (!google.IsConfigured()) google.Configure({webClientId, true, false});
//   google.SignIn([](const GoogleSignInResult& r) {
//       if (r.status == GoogleSignInStatus::Success) use(r.user->idToken);
//   });
//
// Rules: calls from the main thread; answers on the main thread in a later frame. ID tokens are
// secrets: never write one to a log line.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::device {

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestIdToken = true;
    bool useGameSignIn = false;
};

struct GoogleUser {
    std::string displayName;
    std::string userId;
    std::string email;
    std::string idToken;
};

enum class GoogleSignInStatus { Success, Canceled, Faulted };

struct GoogleSignInResult {
    GoogleSignInStatus status = GoogleSignInStatus::Faulted;
    std::optional<GoogleUser> user;   // with Success
    std::vector<std::string> errors;  // with Faulted; may be empty
};

class IGoogleSignInService {
public:
    virtual ~IGoogleSignInService() = default;
    virtual bool IsConfigured() const = 0;
    virtual void Configure(GoogleSignInConfiguration configuration) = 0;
    virtual void SignIn(std::function<void(const GoogleSignInResult&)> onResult) = 0;
    virtual void SignOut() = 0;
    virtual void Disconnect() = 0;
    virtual std::optional<GoogleUser> CurrentUser() const = 0;
};

}  // namespace platform::device
