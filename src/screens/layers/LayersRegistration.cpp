// The small layers' own additions: the update reminder's, the rating box's and the web
// layer's scenes, and the teaser action that opens a web offer ("open_weblayer", its
// parameter the page's address).

#include <optional>
#include <string>

#include "core/feature/FeatureRegistry.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/SceneParameter.h"
#include "screens/layers/LayersContent.h"
#include "screens/layers/WebLayerScene.h"

namespace {

void RegisterTeaserAction() {
    core::feature::TeaserActionsManager::RegisterAction(
        "open_weblayer", [](const std::string& url) {
            if (auto* scenes = core::scenes::ScenesManager::Running()) {
                scenes->ShowOverlayScene(std::string(screens::layers::WebLayerScene::Address),
                                         foundation::SceneParameter("url", url));
            }
        });
}

}  // namespace

CASINO_FEATURE_REGISTRATION(screens, layers) {
    registration.AddContent(&screens::layers::RegisterLayersContent);
    registration.AddHooks(&RegisterTeaserAction);
}
