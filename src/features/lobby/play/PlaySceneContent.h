#pragma once
// The compiled-in play scenes (namespace features::lobby): "play/scenes/Play" and the high
// rollers' "highroller/scenes/HighrollerPlay", each the base-scene frame with the PlayScene
// controller, its web-view container and template, the top bars, the bottom bar and the two tab
// holders.
//
//   features::lobby::RegisterPlaySceneContent({"default"});   // before the skin index is built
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

// The registry addresses (content addresses are lower-case).
inline constexpr std::string_view PlaySceneAddress = "play/scenes/play";
inline constexpr std::string_view HighrollerPlaySceneAddress = "highroller/scenes/highrollerplay";

void RegisterPlaySceneContent(std::vector<std::string> skinLabels);
void BuildPlayScene(platform::engine::Scene& scene);
void BuildHighrollerPlayScene(platform::engine::Scene& scene);

}  // namespace features::lobby
