#pragma once
// LobbyLines: the lobby's layout with one line per category and the titles of its shown tiles
// whenever the game list changes, and each page its rotating banner turns to.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace platform::engine {
class Scene;
}

namespace features::lobby {

class GameList;

using ui::player::LastLine;
using ui::player::PlayerLine;

class LobbyLines : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // The lobby loads once per app; its lists are followed from the first frame it exists.
    void Update();
    // The lobby scene followed (null while none).
    platform::engine::Scene* LobbyScene() const { return _lobbyScene; }

private:
    void WriteLobby(const features::lobby::GameList& list);

    platform::engine::Scene* _lobbyScene = nullptr;
    std::vector<platform::engine::Subscription> _subscriptions;
    LastLine _lastLobby;
};

}  // namespace features::lobby
