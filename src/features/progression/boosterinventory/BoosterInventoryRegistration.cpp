// The booster inventory: the feature, its scenes and display, its player lines, its log
// channel and its reach into the wallet, the session and the store.

#include <functional>
#include <string>
#include <utility>

#include "core/app/Session.h"
#include "core/feature/AppCommands.h"
#include "core/feature/FeatureRegistry.h"
#include "core/payment/PaymentManager.h"
#include "features/progression/boosterinventory/BoosterInventoryContent.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterInventoryLine.h"
#include "features/progression/boosterinventory/BoosterInventoryLogChannel.h"

namespace {

using features::progression::BoosterInventoryV2::Feature;

// Fills only the session and payment hooks; the wallet and popup hooks stay empty and fall back to
// the defaults noted at Services. The session is looked up on each call, so a hook installed
// before a session exists still works later.
void InstallHooks() {
    Feature::Services services;
    services.reloadSession = [](bool force) {
        if (auto* session = core::app::Session::Current()) {
            session->Reload(force);
        }
    };
    services.subscribePaymentSuccess = [](std::function<void()> handler) {
        // Looked up when a subscriber asks. Without a payment manager at that moment the caller
        // gets an empty subscription, and its handler is never called.
        auto* payment = core::payment::PaymentManager::Current();
        return payment ? payment->Success.SubscribeScoped(
                             [handler = std::move(handler)](auto&) { handler(); })
                       : platform::engine::Subscription();
    };
    Feature::SetServices(std::move(services));
    // The command's argument is ignored; the inventory opens on the feature's defaultCategory.
    core::feature::AppCommands::Bind("open_booster_shop", [](const std::string&) {
        if (auto* boosters = Feature::Instance()) {
            boosters->OpenMainLayer();
        }
    });
}

}  // namespace

CASINO_FEATURE_REGISTRATION(progression, boosterinventory) {
    namespace BoosterInventoryV2 = features::progression::BoosterInventoryV2;
    registration.AddComponent<Feature>("BoosterInventoryV2", "booster-inventory", 130);
    registration.AddContent(&BoosterInventoryV2::RegisterBoosterInventoryContent);
    registration.AddPlayerLine<BoosterInventoryV2::BoosterInventoryLine>();
    registration.AddLogChannel(BoosterInventoryV2::LogChannelName);
    // The lambda reads the services when it is called, so it reports the hooks as they are set at
    // that time.
    registration.AddHooks(&InstallHooks, [] { return Feature::GetServices().Unset(); });
}
