// The small layers' own additions: the update reminder's, the rating box's and the web
// layer's scenes, the teaser action that opens a web offer ("open_weblayer", its parameter the
// page's address), and the tutorial story with its overlays, line and the elements' hook.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/feature/FeatureRegistry.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/SceneParameter.h"
#include "screens/layers/LayersContent.h"
#include "screens/layers/TutorialContent.h"
#include "screens/layers/TutorialLine.h"
#include "screens/layers/TutorialStoryFeature.h"
#include "screens/layers/WebLayerScene.h"
#include "ui/ObjectTutorial.h"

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

void InstallTutorialHook() {
    using screens::layers::TutorialStory::Feature;
    ui::ObjectTutorial::SetServices({.available = [] { return Feature::Instance() != nullptr; },
                                     .show =
                                         [](ui::TutorialData data) {
                                             if (auto* feature = Feature::Instance()) {
                                                 feature->ShowTutorial(std::move(data));
                                             }
                                         }});
}

std::vector<std::string> UnsetTutorialHook() {
    const auto& services = ui::ObjectTutorial::GetServices();
    if (services.available && services.show) {
        return {};
    }
    return {"ObjectTutorial.show"};
}

}  // namespace

CASINO_FEATURE_REGISTRATION(screens, layers) {
    namespace TutorialStory = screens::layers::TutorialStory;
    registration.AddContent(&screens::layers::RegisterLayersContent);
    registration.AddHooks(&RegisterTeaserAction);
    registration.AddComponent<TutorialStory::Feature>("TutorialStory", "tutorialstory", 900);
    registration.AddContent(&TutorialStory::RegisterTutorialContent);
    registration.AddPlayerLine<TutorialStory::TutorialLine>();
    registration.AddLogChannel(TutorialStory::Feature::LogChannelName);
    registration.AddHooks(&InstallTutorialHook, &UnsetTutorialHook);
}
