// The user-actions event: the component, its log channel and the session hooks of a perform.

#include <utility>

#include "core/app/Session.h"
#include "core/feature/FeatureRegistry.h"
#include "features/bonuses/useractions/UserActionsEvent.h"
#include "features/bonuses/useractions/UserActionsLogChannel.h"

namespace {

using features::bonuses::UserActions::Event;

// Leaves showOverlayScene empty, so the event falls back to the running scene manager.
void InstallHooks() {
    Event::Services services;
    services.reloadSession = [](bool force) {
        // Looks up the session at call time, not at installation, so the hook follows whichever
        // session is current and does nothing when there is none.
        if (auto* session = core::app::Session::Current()) {
            session->Reload(force);
        }
    };
    services.subscribeSessionUpdated = [](std::function<void()> handler) {
        auto* session = core::app::Session::Current();
        // Without a session the caller gets an empty Subscription. The wrapper drops the update's
        // argument, as the handler takes none.
        return session ? session->SessionUpdated.SubscribeScoped(
                             [handler = std::move(handler)](const auto&) { handler(); })
                       : platform::engine::Subscription();
    };
    Event::SetServices(std::move(services));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(bonuses, useractions) {
    namespace UserActions = features::bonuses::UserActions;
    registration.AddComponent<Event>("UserActions", "user-actions", 421);
    registration.AddLogChannel(UserActions::LogChannelName);
    // The second function reports hooks that are still unset by name, for example
    // "UserActionsServices.reloadSession".
    registration.AddHooks(&InstallHooks, [] { return Event::GetServices().Unset(); });
}
