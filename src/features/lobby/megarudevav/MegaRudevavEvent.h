#pragma once
// MegaRudevav::Event: the timed event "mega-rudevav" (namespace features::lobby::MegaRudevav).
// The mega rudevavs themselves are drawn by the games' own rudevav rows and bet-select popups;
// the event's only work is to rebuild the lobby's game lists right after it was activated and
// right after it was deactivated, so that the tiles pick the change up.
//
//   Event::Services services;
//   services.rebuildLobby = [] { ... };     // tests; empty: the open lobby scene's rebuild
//   Event::SetServices(std::move(services));
//
// Rules: main thread only.

#include <functional>
#include <string_view>

#include "core/feature/BaseEvent.h"

namespace features::lobby::MegaRudevav {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventType = "mega-rudevav";

    struct Services {
        // Rebuilds the lobby's game lists. Empty: ILobbyScene::RebuildGameList on the running
        // scene manager's lobby when it is open, else nothing.
        std::function<void()> rebuildLobby;
    };
    static void SetServices(Services services);

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;

private:
    static void RebuildLobby();
};

}  // namespace features::lobby::MegaRudevav
