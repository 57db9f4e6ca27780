#pragma once
// GoogleSignIn: the Google sign-in provider over the platform's Google sign-in service.
//
//   GoogleSignIn google("123-abc.apps.example", true, &googleService);
//   google.SignIn([](const LoginData& data) { send(data.at("token")); });
//
// Made allowed, it configures the service once for the process (the web client id, an ID
// token, no game sign-in). SignIn starts the service's sign-in; a success hands {"token": ID
// token} to every callback added since the last success, once. A fault is reported to the
// crash reporter and logged ("Got Error: ..."), a cancel logs "Canceled"; both leave the
// callbacks waiting. Not allowed, SignIn, SignOut and Disconnect do nothing.
//
// Rules: main thread only; the service must outlive the provider. Logs on "sso", never a token.

#include <functional>
#include <string>

#include "core/base/ISingleSignOnProvider.h"
#include "platform/engine/WeakFactory.h"
#include "services/signin/internal/PendingSignIns.h"

namespace platform::device {
class IGoogleSignInService;
struct GoogleSignInResult;
}  // namespace platform::device

namespace services::signin {

class GoogleSignIn final : public core::app::ISingleSignOnProvider {
public:
    GoogleSignIn(const std::string& webClientId, bool allowedOnPlatform,
                 platform::device::IGoogleSignInService* service);

    bool AllowedOnPlatform() const { return _allowed; }
    core::app::SignInProviderKind Kind() const override {
        return core::app::SignInProviderKind::Google;
    }
    void SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) override;
    void OnAuthenticationFinished(const platform::device::GoogleSignInResult& result);
    void SignOut();
    void Disconnect();

private:
    bool _allowed;
    platform::device::IGoogleSignInService* _service;
    internal::PendingSignIns _pending;
    platform::engine::WeakFactory<GoogleSignIn> _weak{this};
};

}  // namespace services::signin
