#include "services/signin/KalvoSignIn.h"

#include <string>
#include <utility>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/device/services/signin/IKalvoSignOnService.h"

namespace services::signin {

namespace {

using foundation::Log;
using platform::device::KalvoSignOnStatus;
namespace Channel = foundation::LogChannel;

std::string YesNo(bool value) {
    return value ? "True" : "False";
}

}  // namespace

KalvoSignIn::KalvoSignIn(platform::device::IKalvoSignOnService* service) : _service(service) {}

void KalvoSignIn::SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) {
    _pending.Add(std::move(onSignedIn));
    if (!_service) {
        Log::Error("Kalvo SignIn failed: no sign-on service on this device", Channel::Sso);
        return;
    }
    Log::Print("SignIn overlay visible", Channel::Sso);
    _service->SignIn([alive = _weak.GetRef()](const platform::device::KalvoSignOnResult& result) {
        if (auto* self = alive.Get()) {
            self->OnSignOnFinished(result);
        }
    });
}

void KalvoSignIn::OnSignOnFinished(const platform::device::KalvoSignOnResult& result) {
    switch (result.status) {
        case KalvoSignOnStatus::Closed:
            Log::Print("SignIn overlay closed", Channel::Sso);
            return;
        case KalvoSignOnStatus::Failed:
            Log::Error("Kalvo SignIn failed: " + result.error, Channel::Sso);
            return;
        case KalvoSignOnStatus::SignedIn:
            break;
    }
    Log::Print("Kalvo SignIn succeeded: user " + result.userId + " newsletter: " +
                   YesNo(result.newsletter) + " terms: " + YesNo(result.termsAccepted),
               Channel::Sso);
    _pending.Deliver({{"token", result.accessToken}});
}

}  // namespace services::signin
