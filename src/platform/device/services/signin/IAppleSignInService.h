#pragma once
// The native Apple sign-in as the program's provider sees it.
//
//   apple.SignIn([](const AppleSignInResult& r) {
//       if (r.success) use(r.user.idToken, r.user.userId, r.user.displayName, r.user.email);
//   });
//   apple.GetCredentialState(userId, [](AppleCredentialState s, const std::string& error) {});
//
// Rules: calls from the main thread; answers on the main thread in a later frame. Identity
// tokens are secrets: never write one to a log line.

#include <functional>
#include <optional>
#include <string>

namespace platform::device {

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };
enum class AppleUserDetectionStatus { LikelyReal = 0, Unknown = 1, Unsupported = 2 };

struct AppleUserInfo {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string idToken;
    std::string error;
    AppleUserDetectionStatus detection = AppleUserDetectionStatus::Unknown;
};

struct AppleSignInResult {
    bool success = false;
    AppleUserInfo user;  // error holds the reason when success is false
};

class IAppleSignInService {
public:
    virtual ~IAppleSignInService() = default;
    // False on players without the native sign-in (the Android build).
    virtual bool IsSupported() const = 0;
    virtual void SignIn(std::function<void(const AppleSignInResult&)> onResult) = 0;
    virtual void GetCredentialState(
        const std::string& userId,
        std::function<void(AppleCredentialState, const std::string& error)> onResult) = 0;
    virtual std::optional<AppleUserInfo> CurrentUser() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace platform::device
