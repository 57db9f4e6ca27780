// The task chest: the feature, its scenes and teasers, its push, its player-view lines, its
// log channel, the store-purchase hook and the deep-link command "open_fortunachest".

#include <functional>
#include <string>
#include <utility>

#include "core/feature/AppCommands.h"
#include "core/feature/FeatureRegistry.h"
#include "core/payment/PaymentManager.h"
#include "features/collection/vovedarochest/ChestOpenedLine.h"
#include "features/collection/vovedarochest/VovedaroChestContent.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestLine.h"
#include "features/collection/vovedarochest/VovedaroChestLogChannel.h"

namespace {

using core::payment::PaymentManager;
using features::collection::VovedaroChest::Feature;

// Connects the feature to payment and to the app's commands, so that the feature code itself needs
// no PaymentManager.
void InstallHooks() {
    Feature::Services services;
    services.subscribePurchaseSuccess = [](std::function<void()> handler) {
        // The manager is looked up at each subscription, not when the hook is installed. If none
        // is running, the caller gets an empty subscription and its handler never runs.
        auto* payment = PaymentManager::Current();
        return payment ? payment->Success.SubscribeScoped(
                             [handler = std::move(handler)](auto&) { handler(); })
                       : platform::engine::Subscription();
    };
    Feature::SetServices(std::move(services));
    // The command opens the layer directly, without the level test that OpenMainScene makes. The
    // instance is looked up when the command runs, so nothing happens while there is no feature.
    core::feature::AppCommands::Bind("open_fortunachest", [](const std::string&) {
        if (auto* chest = Feature::Instance()) {
            chest->OpenMainLayer();
        }
    });
}

}  // namespace

CASINO_FEATURE_REGISTRATION(collection, vovedarochest) {
    namespace VovedaroChest = features::collection::VovedaroChest;
    registration.AddComponent<Feature>("VovedaroChest", "fortunachest", 820);
    registration.AddContent(&VovedaroChest::RegisterVovedaroChestContent);
    registration.AddLogChannel(VovedaroChest::LogChannelName);
    // The second function lists the service hooks that are still empty; InstallHooks fills the one
    // that Unset checks.
    registration.AddHooks(&InstallHooks, [] { return Feature::GetServices().Unset(); });
    registration.AddPlayerLine<VovedaroChest::VovedaroChestLine>();
    registration.AddPlayerLine<VovedaroChest::ChestOpenedLine>();
}
