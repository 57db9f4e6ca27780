#pragma once
// ILobbyScene: the lobby's side of the base-scene contract (namespace core::scenes), reached
// through ScenesManager::LobbyScene.
//
//   if (auto* lobby = ScenesManager::Running()->LobbyScene()) lobby->ScrollToCategory("favorite");
//
// Rules: main thread only.

#include <string>

#include "core/scenes/IBaseScene.h"

namespace core::scenes {

class ILobbyScene : public virtual IBaseScene {
public:
    // Rebuilds the lobby's game list from the current categories.
    virtual void RebuildGameList() = 0;
    // Scrolls the lobby to the game category of that name.
    virtual void ScrollToCategory(const std::string& category) = 0;
};

}  // namespace core::scenes
