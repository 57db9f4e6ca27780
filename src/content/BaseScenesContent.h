#pragma once
// The compiled-in base scenes (namespace content): the lobby "lobby/scenes/Lobby", the play
// scene "play/scenes/Play" and the high rollers' play scene "highroller/scenes/HighrollerPlay",
// each on the shared scene frame with its plain base-scene controller (DefaultLobbyScene,
// DefaultPlayScene) until the lobby and the play scene bring their own.
//
//   content::RegisterBaseScenesContent({"default"});   // before the skin index is built
//
// Under the root canvas: Content (a full-screen backdrop) and TransitionContainer (the
// controller's transitionContainer) holding GameLoadingTransition, the scene's own
// ui::BaseSceneTransition (inactive until a switch shows it) with Background (the game's
// background, a remote image), LoadingIcon (a canvas group around the remote image Icon) and
// HomeButton (hidden until the view shows it).
//
// Rules: main thread only; registrations are process-wide. Registering again replaces the
// labels.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace content {

// The registry addresses (content addresses are lower-case).
inline constexpr std::string_view LobbySceneAddress = "lobby/scenes/lobby";
inline constexpr std::string_view PlaySceneAddress = "play/scenes/play";
inline constexpr std::string_view HighrollerPlaySceneAddress = "highroller/scenes/highrollerplay";

void RegisterBaseScenesContent(std::vector<std::string> skinLabels);
void BuildLobbyScene(platform::engine::Scene& scene);
void BuildPlayScene(platform::engine::Scene& scene);
void BuildHighrollerPlayScene(platform::engine::Scene& scene);

}  // namespace content
