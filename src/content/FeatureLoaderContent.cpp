/*
 * Builds the download popup's scene and registers that builder for the skins whose labels are
 * passed in. On opening, the controller passes the parameters on to the popup; on closing, the
 * popup calls a handler that goes back through the controller.
 */
#include "content/FeatureLoaderContent.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/FeatureLoaderScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace content {

using platform::engine::Object;
using platform::engine::Ref;

void FeatureLoaderSceneController::Initialize(const core::scenes::SceneParameter& parameter) {
    // Without a popup nothing would take the parameters or call the close handler, so the scene
    // closes at once instead of staying open.
    if (auto* loader = popup.Get()) {
        loader->Initialize(parameter);
    } else {
        CloseScene();
    }
}

void BuildFeatureLoaderScene(platform::engine::Scene& scene) {
    SceneSkeleton skeleton = MakeSceneSkeleton(scene, "FeatureLoader");
    auto& controller = skeleton.root->AddComponent<FeatureLoaderSceneController>();
    auto& popup = skeleton.root->AddComponent<foundation::FeatureLoaderScene>();
    controller.popup = &popup;
    // The handler looks the controller up through a Ref at each call, so a call that finds it gone
    // does nothing.
    popup.closeSceneHandler = [controllerRef = Ref<FeatureLoaderSceneController>(controller)] {
        if (auto* c = controllerRef.Get()) {
            c->CloseScene();
        }
    };

    // No exit animation: the popup closes itself once the downloads have ended.
    Object& window = *BuildPopup(*skeleton.canvas, {.size = {640, 320}, .exitSeconds = 0}).window;
    popup.progressPercent = &AddLabel(window, "ProgressPercent", 80, 560, 48);
    popup.progressText = &AddLabel(window, "ProgressText", 0, 560, 32);
    popup.bundlesText = &AddLabel(window, "BundlesText", -80, 560, 24);
}

void RegisterFeatureLoaderContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        std::string(FeatureLoaderSceneAddress), std::move(skinLabels), &BuildFeatureLoaderScene);
}

}  // namespace content
