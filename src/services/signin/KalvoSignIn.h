#pragma once
// KalvoSignIn: the provider of the group's single sign-on, over the platform's sign-on
// service.
//
//   KalvoSignIn kalvo(&kalvoService);
//   kalvo.SignIn([](const LoginData& data) { send(data.at("token")); });
//
// SignIn adds its callback and starts the sign-on; a success logs the user's id and flags and
// hands {"token": the group access token} to every callback added since the last success,
// once. A close by the player logs and calls nobody; a failure logs "Kalvo SignIn failed: ..."
// and calls nobody. The callbacks stay for the next success.
//
// Rules: main thread only; the service must outlive the provider. Logs on "sso", never the
// token.

#include <functional>

#include "core/base/ISingleSignOnProvider.h"
#include "platform/engine/WeakFactory.h"
#include "services/signin/internal/PendingSignIns.h"

namespace platform::device {
class IKalvoSignOnService;
struct KalvoSignOnResult;
}  // namespace platform::device

namespace services::signin {

class KalvoSignIn final : public core::app::ISingleSignOnProvider {
public:
    explicit KalvoSignIn(platform::device::IKalvoSignOnService* service);

    core::app::SignInProviderKind Kind() const override {
        return core::app::SignInProviderKind::Kalvo;
    }
    void SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) override;

private:
    void OnSignOnFinished(const platform::device::KalvoSignOnResult& result);

    platform::device::IKalvoSignOnService* _service;
    internal::PendingSignIns _pending;
    platform::engine::WeakFactory<KalvoSignIn> _weak{this};
};

}  // namespace services::signin
