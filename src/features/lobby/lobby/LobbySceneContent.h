#pragma once
// The compiled-in lobby "lobby/scenes/Lobby" (namespace features::lobby): the base-scene frame
// with the LobbySceneV2 controller and, under its backdrop, the lobby and high-roller views.
// The lobby view holds the LobbyContent: the top bar (title, home button, the high-roller
// entry that only high rollers see), the bottom bar with the rotating banner and the teaser
// strip, the horizontal list's scroll view and the grid's, whose feature list carries a banner
// and a strip of its own, with the big-teaser block and the feature button.
// Registering it also registers the templates both game lists and their tiles use. The first
// version (LobbyVersion::FirstVersion) carries the LobbyScene controller instead
// (FirstVersionLobbyContent.h).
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

enum class LobbyVersion { Current, FirstVersion };

void RegisterLobbySceneContent(std::vector<std::string> skinLabels,
                               LobbyVersion version = LobbyVersion::Current);
void BuildLobbyScene(platform::engine::Scene& scene);

}  // namespace features::lobby
