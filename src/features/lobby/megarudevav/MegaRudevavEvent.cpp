/*
 * Rebuilds the lobby's game list when the event starts and when it ends, in both cases after the
 * base class has done its part. The rebuild goes to an installed hook if there is one, else to the
 * open lobby.
 */
#include "features/lobby/megarudevav/MegaRudevavEvent.h"

#include <utility>

#include "core/scenes/ILobbyScene.h"
#include "core/scenes/ScenesManager.h"

namespace features::lobby::MegaRudevav {

namespace {

// One set of services for the whole process; SetServices replaces it as a whole, and an empty set
// brings the default back.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

}  // namespace

void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

void Event::Activate(bool addTeaserable) {
    BaseEvent<Event>::Activate(addTeaserable);
    RebuildLobby();
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    RebuildLobby();
}

void Event::RebuildLobby() {
    if (const auto& hook = Installed().rebuildLobby) {
        hook();
        return;
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes || !scenes->IsSceneOpen(scenes->LobbyScenePath())) {
        return;
    }
    if (auto* lobby = scenes->LobbyScene()) {
        lobby->RebuildGameList();
    }
}

}  // namespace features::lobby::MegaRudevav
