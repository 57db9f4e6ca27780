#pragma once
// AppleSignIn: the Apple sign-in provider over the platform's native Apple sign-in.
//
//   AppleSignIn apple(&appleService);
//   apple.SignIn([](const LoginData& data) { send(data.at("token"), data.at("appleUserId")); });
//
// The native sign-in answers through one static entry (UnmanagedLoginCompletedCallback), so
// the pending callback sits in one class-wide slot that every answer clears. A success gives
// "token", "appleUserId", "givenName", "familyName" (the display name split at blanks) and
// "email"; a failure logs "Apple SignIn failed with: ..." and calls nobody. On a device
// without the native sign-in (the Android build) SignIn does nothing.
//
// Rules: main thread only; the service must outlive the provider. Logs on "sso", never the
// token.

#include <functional>
#include <string>

#include "core/base/ISingleSignOnProvider.h"

namespace platform::device {
class IAppleSignInService;
}

namespace services::signin {

class AppleSignIn final : public core::app::ISingleSignOnProvider {
public:
    enum class UserDetectionStatus { LikelyReal = 0, Unknown = 1, Unsupported = 2 };
    enum class UserCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };

    struct UserInfo {
        std::string UserId;
        std::string Email;
        std::string DisplayName;
        std::string Token;
        std::string Error;
        UserDetectionStatus Detection = UserDetectionStatus::Unknown;
    };

    // The shape of a credential-state answer of the native sign-in.
    struct CallbackArguments {
        UserCredentialState CredentialState = UserCredentialState::NotFound;
        AppleSignIn::UserInfo UserInfo;
        std::string Error;
    };

    explicit AppleSignIn(platform::device::IAppleSignInService* service);

    core::app::SignInProviderKind Kind() const override {
        return core::app::SignInProviderKind::Apple;
    }
    void SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) override;

    // The native completion: result non-zero is a success.
    static void UnmanagedLoginCompletedCallback(int result, const UserInfo& info);

private:
    platform::device::IAppleSignInService* _service;
};

}  // namespace services::signin
