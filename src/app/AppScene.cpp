#include "app/AppScene.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/FeatureRegistrations.h"
#include "app/Main.h"
#include "app/wiring/Wiring.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/feature/PriorityConfig.h"
#include "core/feature/TeaserManager.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/DevBarSummon.h"
#include "core/scenes/PerformanceDisplay.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "foundation/assets/SkinManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "screens/account/LoginFeature.h"
#include "screens/deeplinks/AppCmdActions.h"

namespace app {

namespace {

using platform::engine::Object;

AppSceneOptions& Options() {
    static AppSceneOptions options;
    return options;
}

template <class T>
T& AddChild(Object& root, std::string name) {
    return Object::Create(std::move(name), &root).AddComponent<T>();
}

void BuildBootScene(platform::engine::Scene& scene) {
    scene.CreateObject("Main").AddComponent<Main>();
    // The developer tools live as long as the process; the summon checks the build kind.
    Object& tools = scene.CreateObject("DevTools");
    tools.AddComponent<core::scenes::DevBarSummon>();
    tools.AddComponent<core::scenes::PerformanceDisplay>().SetEnabled(false);
}

void BuildAppScene(platform::engine::Scene& scene) {
    // Components read some hooks when they are made, so they go in before the first one.
    InstallStaticServices();

    foundation::SkinManager skin;
    skin.activeSkin = AppPlatform::kSkin;
    skin.fallbackSkin = AppPlatform::kSkin;
    skin.OnEnable();

    Object& root = scene.CreateObject("App");
    auto& app = root.AddComponent<App>();
    app.startupMode = Options().mode;
    app.buildLogSettings = Options().logSettings;
    app.targetFramerate = Options().targetFramerate;

    AddChild<platform::ui::Camera>(root, "Main Camera");
    AddChild<core::Configuration::Config>(root, "Config");
    AddChild<core::app::Device>(root, "Device");
    AddChild<core::l10n::LocalizationManager>(root, "Localization");
    AddChild<core::data::DataManager>(root, "Data");
    AddChild<core::scenes::ScenesManager>(root, "Scenes");
    AddChild<core::feature::TeaserManager>(root, "Teasers");
    auto& priorities = AddChild<core::feature::PriorityConfig>(root, "PriorityConfig");
    // The play scene's bottom-bar slot shows the first enabled event or feature with a Bar
    // teaser, in the order of the features below.
    priorities.barTeaser.push_back(
        {std::string(features::lobby::BottomBarSlotName), {}, true, true});

    // One child per feature, in the order the start-up initialises them: the screens', then
    // every registered feature's in its start order.
    AddChild<screens::deeplinks::AppCmdActions::Feature>(root, "AppCmdActions").featureName =
        "app-cmd-actions";
    AddChild<screens::account::Login::Feature>(root, "Login").featureName = "login";
    FeatureRegistrations().AddComponents(root);
}

}  // namespace

void SetAppSceneOptions(AppSceneOptions options) {
    Options() = std::move(options);
}

void RegisterAppScenes() {
    platform::engine::SceneRegistry::Register(std::string(Main::BootSceneName), &BuildBootScene);
    platform::engine::SceneRegistry::Register(std::string(Main::AppSceneName), &BuildAppScene);
}

}  // namespace app
