/*
 * Lets a test load and unload the app scene by hand and steer what the manager sees. The L10nApp
 * constructor installs the build settings, the services and a scene builder, which are shared by
 * the whole process, and its destructor takes the builder and the services away again. The
 * callbacks read the public members at the time of the call, so a test changes an answer by
 * changing a member; textMapping alone is copied once, while the scene is built.
 */
#pragma once
// The scene "App" of the localisation tests: a root object with the build configuration and
// a LocalizationManager child, whose services read the fixture's user locale, supported
// languages and user-data event.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/Config.h"
#include "core/l10n/LocalizationManager.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace l10ntest {

namespace engine = platform::engine;
using core::Configuration::BuildSettings;
using core::Configuration::Config;
using core::l10n::LocalizationManager;
using core::l10n::LocalizationServices;

// Initialises the configuration when the root object wakes, before its children.
class InitializesConfig : public engine::Component {
protected:
    void Awake() override { GetObject().GetComponent<Config>()->Initialize(); }
};

class L10nApp {
public:
    // The default host is under .invalid, a reserved domain that doesn't resolve, so a test that
    // passes no URL reaches no server.
    explicit L10nApp(engine::Loop& loop, std::string staticUrl = "https://static.one.invalid/")
        : _loop(loop) {
        auto document = coretest::SampleSettings();
        document["staticUrl"] = std::move(staticUrl);
        BuildSettings::SetCurrent(coretest::SettingsFrom(document));
        LocalizationServices services;
        services.userLocaleLong = [this] { return userLocale; };
        services.supportedLanguages = [this] { return supported; };
        services.subscribeUserUpdated = [this](std::function<void()> handler) {
            return userUpdated.SubscribeScoped(std::move(handler));
        };
        // Keeps the culture name, which has a hyphen: the locale de_DE arrives here as de-DE.
        services.setAssetLocale = [this](auto culture) { assetLocales.push_back(culture->Name()); };
        LocalizationManager::SetServices(std::move(services));
        engine::SceneRegistry::Register("App", [this](engine::Scene& scene) {
            auto& root = scene.CreateObject("App");
            // Has to be on the object before InitializesConfig wakes and looks it up.
            root.AddComponent<Config>();
            root.AddComponent<InitializesConfig>();
            auto& manager =
                engine::Object::Create("Localization", &root).AddComponent<LocalizationManager>();
            if (textMapping) {
                manager.textMappingFallback = *textMapping;
            }
        });
    }
    ~L10nApp() {
        engine::SceneRegistry::Unregister("App");
        LocalizationManager::SetServices({});
        // Drops the subscribers that tests have added, whose lambdas may capture a fixture that is
        // about to go.
        LocalizationManager::OnLocaleChanged.Clear();
    }
    // Not copyable, because the installed callbacks capture this object's address.
    L10nApp(const L10nApp&) = delete;
    L10nApp& operator=(const L10nApp&) = delete;

    // LoadAdditive only starts the load; one frame later the scene is there to be read. The
    // returned manager belongs to the scene.
    LocalizationManager& Load() {
        auto operation = _loop.Scenes().LoadAdditive("App");
        _loop.RunFrames(1);
        scene = operation->GetScene();
        return *scene->FindComponents<LocalizationManager>().at(0);
    }
    // Needs a loaded scene. References obtained from Load must not be used afterwards.
    void Unload() {
        _loop.Scenes().Unload(*scene);
        _loop.RunFrames(1);
        scene = nullptr;
    }

    // What the services answer.
    std::optional<std::string> userLocale;
    std::optional<std::vector<std::string>> supported = std::vector<std::string>{"en_GB", "de_DE"};
    engine::Event<> userUpdated;
    std::vector<std::string> assetLocales;
    // Replaces the built-in mapping when set before Load.
    std::optional<std::string> textMapping;
    engine::Scene* scene = nullptr;

private:
    engine::Loop& _loop;
};

}  // namespace l10ntest
