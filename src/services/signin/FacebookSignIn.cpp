/*
 * Wraps the two asynchronous steps of the Facebook service: initialisation, started by the
 * constructor, and login, started by SignIn. A sign-in puts its callback in the pending list
 * before the service is asked; the answer comes back through OnAuthenticationFinished, which
 * empties the list only on a success. Neither asynchronous callback keeps the provider itself: the
 * one for initialisation captures the service pointer, the one for login a weak reference.
 */
#include "services/signin/FacebookSignIn.h"

#include <string>
#include <utility>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/device/services/signin/IFacebookService.h"
#include "services/frameworks/internal/WrapperFailure.h"

namespace services::signin {

namespace {

using foundation::Log;
namespace Channel = foundation::LogChannel;

}  // namespace

FacebookSignIn::FacebookSignIn(bool allowedOnPlatform, platform::device::IFacebookService* service)
    : _allowed(allowedOnPlatform), _service(service) {
    // Tested before the service, so a platform without Facebook may pass null and no error is
    // logged.
    if (!_allowed) {
        return;
    }
    if (!_service) {
        Log::Error("Facebook error while init: no Facebook service on this device", Channel::Sso);
        return;
    }
    // A failure of the service is reported and goes no further, so the provider is still made.
    try {
        if (_service->IsInitialized()) {
            _service->ActivateApp();
            return;
        }
        // The service outlives every provider, so its own answer may reach it after a reload.
        _service->Init(
            [service = _service] {
                if (service->IsInitialized()) {
                    service->ActivateApp();
                    Log::Print("Initialized the Facebook SDK", Channel::Sso);
                } else {
                    Log::Print("Failed to Initialize the Facebook SDK", Channel::Sso);
                }
            },
            [](bool) {});
    } catch (...) {
        frameworks::internal::ReportCurrentException("Facebook error while init: ");
    }
}

void FacebookSignIn::SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) {
    if (!_allowed) {
        return;
    }
    Log::Print("Facebook sign-in", Channel::Sso);
    // Added before the service is checked, so the callback stays in the list even when this
    // attempt ends at once.
    _pending.Add(std::move(onSignedIn));
    if (!_service) {
        Log::Error("Facebook sign-in failed: no Facebook service on this device", Channel::Sso);
        return;
    }
    if (_service->IsLoggedIn()) {
        const auto current = _service->CurrentAccessToken();
        // The token may be absent although the service reports a login; the line then shows an
        // empty user id.
        Log::Print("Facebook User " + (current ? current->userId : std::string()) +
                       " already signed in, logging out.",
                   Channel::Sso);
        _service->LogOut();
    }
    _service->LogInWithReadPermissions(
        {"public_profile", "email"},
        [alive = _weak.GetRef()](const platform::device::FacebookLoginResult& result) {
            // Null once the provider is gone; a late answer is then dropped and its callbacks are
            // not run.
            if (auto* self = alive.Get()) {
                self->OnAuthenticationFinished(result);
            }
        });
}

void FacebookSignIn::OnAuthenticationFinished(const platform::device::FacebookLoginResult& result) {
    // Tested before the token, so that a cancel, which may come without one, is not logged as an
    // error.
    if (result.cancelled) {
        Log::Print("Facebook sign-in cancelled.", Channel::Sso);
        return;
    }
    if (!result.accessToken) {
        Log::Error("Facebook sign-in failed: " + result.error, Channel::Sso);
        return;
    }
    Log::Print("Facebook sign-in success: " + result.accessToken->userId, Channel::Sso);
    _pending.Deliver({{"token", result.accessToken->tokenString}});
}

}  // namespace services::signin
