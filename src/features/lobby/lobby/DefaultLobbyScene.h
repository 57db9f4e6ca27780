#pragma once
// DefaultLobbyScene: the lobby's plain controller (namespace features::lobby). It shows and
// hides the lobby; it has no game list yet, so RebuildGameList and ScrollToCategory only log
// that (channel "lobby"). The lobby's own controller replaces it once the game lists exist.
//
// Rules: main thread only; it sits on the lobby scene's root object.

#include <string>

#include "core/scenes/BaseSceneController.h"
#include "core/scenes/ILobbyScene.h"

namespace features::lobby {

class DefaultLobbyScene : public core::scenes::BaseSceneController,
                          public core::scenes::ILobbyScene {
public:
    DefaultLobbyScene();

    void RebuildGameList() override;
    void ScrollToCategory(const std::string& category) override;
};

}  // namespace features::lobby
