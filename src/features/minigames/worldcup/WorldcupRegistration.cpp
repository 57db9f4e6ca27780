// The football event: the event, its scenes and lobby teaser, its player line, its log channel
// and the session reload after the last collect.

#include <utility>

#include "core/app/Session.h"
#include "core/feature/FeatureRegistry.h"
#include "features/minigames/worldcup/WorldcupContent.h"
#include "features/minigames/worldcup/WorldcupEvent.h"
#include "features/minigames/worldcup/WorldcupLine.h"
#include "features/minigames/worldcup/WorldcupLogChannel.h"

namespace {

using features::minigames::Worldcup::Event;

void InstallHooks() {
    Event::Services services;
    services.reloadSession = [](bool force) {
        if (auto* session = core::app::Session::Current()) {
            session->Reload(force);
        }
    };
    Event::SetServices(std::move(services));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(minigames, worldcup) {
    namespace Worldcup = features::minigames::Worldcup;
    registration.AddComponent<Event>("Worldcup", "world-cup", 425);
    registration.AddContent(&Worldcup::RegisterWorldcupContent);
    registration.AddPlayerLine<Worldcup::WorldcupLine>();
    registration.AddLogChannel(Worldcup::LogChannelName);
    registration.AddHooks(&InstallHooks, [] { return Event::GetServices().Unset(); });
}
