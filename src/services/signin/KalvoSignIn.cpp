/*
 * Queues the callback and makes a local KalvoSSO; its handlers outlive this call and reach the
 * queue through a weak reference, as the provider may be gone.
 */
#include "services/signin/KalvoSignIn.h"

#include <utility>

#include "services/signin/KalvoSSO.h"

namespace services::signin {

void KalvoSignIn::SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) {
    _pending.Add(std::move(onSignedIn));
    KalvoSSO sso([alive = _weak.GetRef()](const core::app::LoginData& loginData) {
        if (auto* self = alive.Get()) {
            self->_pending.Deliver(loginData);
        }
    });
    sso.Login();
}

}  // namespace services::signin
