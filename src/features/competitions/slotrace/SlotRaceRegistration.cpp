// The slot race: the event under the root object, its teasers and scenes, its player-view
// line and the session reload it asks for after a booking. Its log channel "event_slotrace" is
// the competitions' shared one.

#include <utility>

#include "core/app/Session.h"
#include "core/feature/FeatureRegistry.h"
#include "features/competitions/slotrace/SlotRaceContent.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "features/competitions/slotrace/SlotRaceLine.h"

namespace {

using features::competitions::SlotRace::Event;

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

CASINO_FEATURE_REGISTRATION(competitions, slotrace) {
    namespace SlotRace = features::competitions::SlotRace;
    registration.AddComponent<Event>("SlotRace", "slot-race", 225);
    registration.AddContent(&SlotRace::RegisterSlotRaceContent);
    registration.AddPlayerLine<SlotRace::SlotRaceLine>();
    registration.AddHooks(&InstallHooks, [] { return Event::GetServices().Unset(); });
}
