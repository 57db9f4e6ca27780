#pragma once
// The compiled-in content of the address group "featureloader": the download popup scene
// "featureloader/scenes/FeatureLoader" (namespace content).
//
//   content::RegisterFeatureLoaderContent({"default"});   // start-up, before the skin index is
//                                                         // built: the labels of the skins
//                                                         // that carry the scene
//
// The scene: a root "FeatureLoader" with a canvas, the preloader (the scene loader's stand-in
// until the scene framework brings its own) and the FeatureLoaderScene controller; under it a
// dimmed backdrop and a window with the three skinable texts the controller fills
// (ProgressPercent, ProgressText, BundlesText). Artwork and fonts come from the skin.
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

// The registry address of the scene (content addresses are lower-case).
inline constexpr std::string_view FeatureLoaderSceneAddress = "featureloader/scenes/featureloader";

void RegisterFeatureLoaderContent(std::vector<std::string> skinLabels);
// Builds the scene's objects into `scene`.
void BuildFeatureLoaderScene(platform::engine::Scene& scene);

}  // namespace content
