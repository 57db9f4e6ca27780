#pragma once
// The compiled-in content of the address group "featureloader": the download popup scene
// "featureloader/scenes/FeatureLoader" (namespace content).
//
//   content::RegisterFeatureLoaderContent({"default"});   // start-up, before the skin index is
//                                                         // built: the labels of the skins
//                                                         // that carry the scene
//   scenes.ShowPopupScene("featureloader/scenes/FeatureLoader", parameters);
//
// The scene stands on the shared scene frame (SceneSkeleton: loader, camera, canvas). Its
// root carries the popup (foundation::FeatureLoaderScene) and FeatureLoaderSceneController,
// the scene manager's controller, which hands the opener's parameters to the popup and closes
// the scene through the manager when the popup closes itself. Under the canvas: a dimmed
// backdrop and a window with the three skinned texts the popup fills (ProgressPercent,
// ProgressText, BundlesText). Artwork and fonts come from the skin.
//
// Rules: main thread only; registrations are process-wide. Registering again replaces the
// labels.

#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Scene;
}
namespace foundation {
class FeatureLoaderScene;
}

namespace content {

// The registry address of the scene (content addresses are lower-case).
inline constexpr std::string_view FeatureLoaderSceneAddress = "featureloader/scenes/featureloader";

class FeatureLoaderSceneController final : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::FeatureLoaderScene> popup;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

void RegisterFeatureLoaderContent(std::vector<std::string> skinLabels);
// Builds the scene's objects into `scene`.
void BuildFeatureLoaderScene(platform::engine::Scene& scene);

}  // namespace content
