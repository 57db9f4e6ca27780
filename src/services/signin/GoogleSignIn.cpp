/*
 * Configures the Google service if that has not been done and passes the ID token of a sign-in to
 * the waiting callbacks. Once the service reports itself configured, the web client id of a later
 * provider is not used. SignIn queues its callback and starts the service; the answer returns
 * through a weak reference to OnAuthenticationFinished, which sorts it into cancel, fault or
 * success. SignOut and Disconnect go straight to the service and leave the queue alone.
 */
#include "services/signin/GoogleSignIn.h"

#include <utility>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/device/services/signin/IGoogleSignInService.h"
#include "services/frameworks/internal/WrapperFailure.h"

namespace services::signin {

namespace {

using foundation::Log;
using platform::device::GoogleSignInStatus;
namespace Channel = foundation::LogChannel;

}  // namespace

GoogleSignIn::GoogleSignIn(const std::string& webClientId, bool allowedOnPlatform,
                           platform::device::IGoogleSignInService* service)
    : _allowed(allowedOnPlatform), _service(service) {
    if (!_allowed) {
        return;
    }
    if (!_service) {
        Log::Error("Google error while init: no Google sign-in service on this device",
                   Channel::Sso);
        return;
    }
    // A failing Configure is reported and not passed on, so the provider is still made and a later
    // SignIn still asks the service.
    try {
        if (!_service->IsConfigured()) {
            _service->Configure({webClientId, true, false});
        }
    } catch (...) {
        frameworks::internal::ReportCurrentException("Google error while init: ");
    }
}

void GoogleSignIn::SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) {
    if (!_allowed) {
        return;
    }
    _pending.Add(std::move(onSignedIn));
    if (!_service) {
        Log::Error("Got Error: no Google sign-in service on this device", Channel::Sso);
        return;
    }
    _service->SignIn([alive = _weak.GetRef()](const platform::device::GoogleSignInResult& result) {
        // Null when the provider was destroyed before the answer came; the answer is then ignored.
        if (auto* self = alive.Get()) {
            self->OnAuthenticationFinished(result);
        }
    });
}

void GoogleSignIn::OnAuthenticationFinished(const platform::device::GoogleSignInResult& result) {
    if (result.status == GoogleSignInStatus::Canceled) {
        Log::Print("Canceled", Channel::Sso);
        return;
    }
    // An answer without a user is a fault whatever its status says, which makes the reads of
    // result.user below valid.
    if (result.status == GoogleSignInStatus::Faulted || !result.user) {
        // front() on an empty list is undefined, so a fault without error texts has to leave here.
        if (result.errors.empty()) {
            Log::Error("Got Unexpected Exception?!?", Channel::Sso);
            return;
        }
        Log::Trace("GoogleSignIn", result.errors.front());
        Log::Error("Got Error: " + result.errors.front(), Channel::Sso);
        return;
    }
    Log::Print("Google SignIn authentication finished\nDisplay name: " + result.user->displayName +
                   "\nUser ID: " + result.user->userId,
               Channel::Sso);
    _pending.Deliver({{"token", result.user->idToken}});
}

void GoogleSignIn::SignOut() {
    if (_allowed && _service) {
        _service->SignOut();
    }
}

void GoogleSignIn::Disconnect() {
    if (_allowed && _service) {
        _service->Disconnect();
    }
}

}  // namespace services::signin
