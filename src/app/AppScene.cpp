#include "app/AppScene.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "app/AppPlatform.h"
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
#include "features/competitions/highroller/HighrollerFeature.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/favorites/FavoritesFeature.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "features/lobby/featurebar/FeatureBarFeature.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/megarudevav/MegaRudevavEvent.h"
#include "features/lobby/remoteteasers/RemoteTeaserFeature.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"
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

    // One child per feature, in the order the start-up initialises them.
    AddChild<services::deeplinks::AppCmdActions::Feature>(root, "AppCmdActions").featureName =
        "app-cmd-actions";
    AddChild<services::account::Login::Feature>(root, "Login").featureName = "login";
    AddChild<features::progression::Loyalty::Feature>(root, "Loyalty").featureName = "loyalty";
    AddChild<features::progression::SpecialSpins::Feature>(root, "SpecialSpins").featureName =
        "special-spins";
    AddChild<features::lobby::Favorites::Feature>(root, "Favorites").featureName = "favorites";
    AddChild<features::lobby::GoldenSlot::Feature>(root, "GoldenSlot").featureName = "goldenslot";
    AddChild<features::competitions::Highroller::Feature>(root, "Highroller").featureName =
        "highroller";
    AddChild<features::lobby::RemoteTeaser::Feature>(root, "RemoteTeaser").featureName =
        "remote-teaser";
    AddChild<features::lobby::JokerRudevav::Feature>(root, "JokerRudevav").featureName =
        "joker-rudevav";
    AddChild<features::lobby::JumboRudevav::Feature>(root, "JumboRudevav").featureName =
        "jumbo-rudevav";
    AddChild<features::lobby::FeatureBar::Feature>(root, "FeatureBar").featureName = "featurebar";
    AddChild<features::lobby::MegaFlashWin::Event>(root, "MegaFlashWin").featureName =
        "mega-flash-win";
    AddChild<features::lobby::RudevavWheel::Feature>(root, "RudevavWheel").featureName =
        "rudevav-wheel";
    AddChild<features::lobby::MegaRudevav::Event>(root, "MegaRudevav").featureName = "mega-rudevav";
    AddChild<features::lobby::ExtraBets::Event>(root, "ExtraBets").featureName = "extra-bets";
    AddChild<features::lobby::DropSlot::Event>(root, "DropSlot").featureName = "drop-slot";
    AddChild<features::lobby::SpinBot::Feature>(root, "SpinBot").featureName = "spinbot";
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
