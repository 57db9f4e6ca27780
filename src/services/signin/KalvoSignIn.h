#pragma once
// KalvoSignIn: the provider of the group's single sign-on, over the sign-on package
// (services/signin/kalvo) through KalvoSSO.
//
//   KalvoSignIn kalvo;
//   kalvo.SignIn([](const LoginData& data) { send(data.at("token")); });
//
// SignIn adds its callback and runs KalvoSSO's Login, which opens the sign-in popup; the
// popup's page signs the player in at the identity provider. A success hands
// {"token": the group access token} to every callback added since the last success, once. A
// close by the player calls nobody and keeps the callbacks for the next success; a failure
// reloads the app (KalvoSSO).
//
// Rules: main thread only. Logs on "sso", never the token.

#include <functional>

#include "core/base/ISingleSignOnProvider.h"
#include "platform/engine/WeakFactory.h"
#include "services/signin/internal/PendingSignIns.h"

namespace services::signin {

class KalvoSignIn final : public core::app::ISingleSignOnProvider {
public:
    core::app::SignInProviderKind Kind() const override {
        return core::app::SignInProviderKind::Kalvo;
    }
    void SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) override;

private:
    internal::PendingSignIns _pending;
    platform::engine::WeakFactory<KalvoSignIn> _weak{this};
};

}  // namespace services::signin
