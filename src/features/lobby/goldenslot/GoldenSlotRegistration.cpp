// The golden slots: the feature, its scenes, its log channel and its store purchases.

#include <cstdint>
#include <string>
#include <utility>

#include "core/feature/FeatureRegistry.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "features/lobby/goldenslot/GoldenSlotContent.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/goldenslot/GoldenSlotLogChannel.h"

namespace {

using core::payment::PaymentManager;
using features::lobby::GoldenSlot::Feature;

// Connects the feature's store hooks to the payment code. The purchase hooks look up
// PaymentManager::Current() on each call, so they can be installed before a manager exists and
// never hold a stale pointer.
void InstallHooks() {
    Feature::Services services;
    services.productIdentifier = [](std::int32_t pricePoint, bool isOffer) {
        return core::payment::StoreHelper::GetProductIdentifier(pricePoint, isOffer);
    };
    services.purchase = [](const std::string& storeProductId, const std::string& shoppingCartId) {
        // Without a manager the call ends silently: the hook itself is set, so the feature logs no
        // warning.
        if (auto* payment = PaymentManager::Current()) {
            payment->Purchase(storeProductId, std::string(), shoppingCartId, false, false);
        }
    };
    services.subscribePurchaseSuccess = [](std::function<void()> handler) {
        // The wrapper drops the event's argument, since the feature only needs to know that some
        // purchase succeeded. Without a manager the result is an empty subscription and the
        // handler never runs.
        auto* payment = PaymentManager::Current();
        return payment ? payment->Success.SubscribeScoped(
                             [handler = std::move(handler)](auto&) { handler(); })
                       : platform::engine::Subscription();
    };
    services.loadProduct = &PaymentManager::LoadPriceText;
    Feature::SetServices(std::move(services));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(lobby, goldenslot) {
    registration.AddComponent<Feature>("GoldenSlot", "goldenslot", 210);
    registration.AddContent(&features::lobby::GoldenSlot::RegisterGoldenSlotContent);
    registration.AddLogChannel(features::lobby::GoldenSlot::LogChannelName);
    // The second function names the hooks that are still empty, read from the installed services
    // when it is called.
    registration.AddHooks(&InstallHooks, [] { return Feature::GetServices().Unset(); });
}
