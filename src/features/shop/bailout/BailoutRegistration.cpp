// The bail-outs: the feature, its three overlays and the session reload after a collect.

#include <string>
#include <utility>

#include "core/app/Session.h"
#include "core/feature/FeatureRegistry.h"
#include "features/shop/bailout/BailoutContent.h"
#include "features/shop/bailout/BailoutFeature.h"

namespace features::shop::Bailout {

namespace {

// queueOverlayScene stays empty here, so overlays go to the running scene manager.
void InstallHooks() {
    Feature::Services services;
    services.reloadSession = [](bool force) {
        // Looked up on each call, so the reload reaches the session that is current then and does
        // nothing without one.
        if (auto* session = core::app::Session::Current()) {
            session->Reload(force);
        }
    };
    Feature::SetServices(std::move(services));
}

}  // namespace

}  // namespace features::shop::Bailout

CASINO_FEATURE_REGISTRATION(shop, bailout) {
    namespace Bailout = features::shop::Bailout;
    registration.AddComponent<Bailout::Feature>("Bailout", std::string(Bailout::Feature::Name),
                                                440);
    registration.AddContent(&Bailout::RegisterBailoutContent);
    // The check is passed as a function: it reads the services when it runs and reports what is
    // unset at that time.
    registration.AddHooks(&Bailout::InstallHooks,
                          [] { return Bailout::Feature::GetServices().Unset(); });
}
