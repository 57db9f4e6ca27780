#pragma once
// The compiled-in lobby "lobby/scenes/Lobby" (namespace features::lobby): the base-scene frame
// with the plain DefaultLobbyScene controller.
//
//   features::lobby::RegisterLobbySceneContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide. Registering again replaces the
// labels.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace features::lobby {

// The registry address (content addresses are lower-case).
inline constexpr std::string_view LobbySceneAddress = "lobby/scenes/lobby";

void RegisterLobbySceneContent(std::vector<std::string> skinLabels);
void BuildLobbyScene(platform::engine::Scene& scene);

}  // namespace features::lobby
