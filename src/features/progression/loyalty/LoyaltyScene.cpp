/*
 * Connects purchase successes to a session reload; without a payment manager nothing is
 * subscribed, and without a session ReloadSession does nothing.
 */
#include "features/progression/loyalty/LoyaltyScene.h"

#include "core/app/Session.h"
#include "core/payment/PaymentManager.h"

namespace features::progression::Loyalty {

void ReloadSession() {
    if (auto* session = core::app::Session::Current()) {
        session->Reload(false);
    }
}

void LoyaltyScene::Initialize(const core::scenes::SceneParameter&) {
    if (auto* payment = core::payment::PaymentManager::Current()) {
        // The handler captures nothing and looks the session up when the event arrives.
        _purchased = payment->Success.SubscribeScoped([](auto&) { ReloadSession(); });
    }
}

void LoyaltyScene::OnDestroy() {
    _purchased.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::progression::Loyalty
