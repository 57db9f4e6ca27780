#pragma once
// FacebookSignIn: the Facebook sign-in provider over the platform's Facebook service.
//
//   FacebookSignIn facebook(true, &facebookService);     // initialises the service once
//   facebook.SignIn([](const LoginData& data) { send(data.at("token")); });
//
// Made allowed, it initialises the service (or reports an app activation when the service is
// already initialised). SignIn asks for "public_profile" and "email", after signing out a
// user still signed in; a success hands {"token": access token} to every callback added since
// the last success, once. A cancel or a failure logs and leaves the callbacks waiting. Not
// allowed, SignIn returns at once and never calls back.
//
// Rules: main thread only; the service must outlive the provider. Logs on "sso", never a token.

#include <functional>

#include "core/base/ISingleSignOnProvider.h"
#include "platform/engine/WeakFactory.h"
#include "services/signin/internal/PendingSignIns.h"

namespace platform::device {
class IFacebookService;
struct FacebookLoginResult;
}  // namespace platform::device

namespace services::signin {

class FacebookSignIn final : public core::app::ISingleSignOnProvider {
public:
    FacebookSignIn(bool allowedOnPlatform, platform::device::IFacebookService* service);

    bool AllowedOnPlatform() const { return _allowed; }
    core::app::SignInProviderKind Kind() const override {
        return core::app::SignInProviderKind::Facebook;
    }
    void SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) override;
    void OnAuthenticationFinished(const platform::device::FacebookLoginResult& result);

private:
    bool _allowed;
    platform::device::IFacebookService* _service;
    internal::PendingSignIns _pending;
    platform::engine::WeakFactory<FacebookSignIn> _weak{this};
};

}  // namespace services::signin
