/*
 * Builds a small application around a real DataManager and replaces its outside services with
 * lambdas that write into public fields, so a test drives the manager and then reads what was
 * asked. The DataApp constructor installs build settings and services and registers a scene
 * builder; Load runs that builder, which fills root and data, so both are null until then.
 * Settings, services and the scene name are shared by the process, so only one DataApp should
 * exist at a time. Answers made by Heartbeat enter the model directly or through sessionUpdated.
 */
#pragma once
// The scene "App" of the data tests: a root object with the build configuration, a root
// component that hosts the root timers, and a DataManager child whose services record what
// the model asks of the session, the scene manager, tracking and the crash reporter.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/Config.h"
#include "core/data/DataManager.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace datatest {

namespace engine = platform::engine;
using core::data::DataManager;
using core::data::DataServices;

// The root object's own component: initialises the configuration when it wakes, before its
// children, and hosts the root timers.
class Root : public engine::Component {
protected:
    // The result is dereferenced without a check: the scene builder must add Config to this same
    // object.
    void Awake() override { GetObject().GetComponent<core::Configuration::Config>()->Initialize(); }
};

// One scene request. Popups and overlays share one list in call order; saveHistory stays false for
// popups, whose service has no such argument.
struct Opened {
    std::string address;
    foundation::SceneParameter parameters;
    bool overlay = false;
    bool saveHistory = false;
};

class DataApp {
public:
    explicit DataApp(engine::Loop& loop) : _loop(loop) {
        auto document = coretest::SampleSettings();
        document["dummyEmailDomain"] = "@players.example.invalid";
        core::Configuration::BuildSettings::SetCurrent(coretest::SettingsFrom(document));
        DataServices services;
        // Reads the member at call time: root is still null here and is set when the scene builder
        // runs.
        services.root = [this]() -> engine::Component* { return root; };
        services.subscribeSessionUpdated = [this](DataServices::HeartbeatHandler handler) {
            return sessionUpdated.SubscribeScoped(std::move(handler));
        };
        services.reloadSession = [this](bool force) { reloads.push_back(force); };
        services.showPopupScene = [this](const std::string& address,
                                         foundation::SceneParameter parameters) {
            opened.push_back({address, std::move(parameters), false, false});
        };
        services.showOverlayScene = [this](const std::string& address,
                                           foundation::SceneParameter parameters,
                                           bool saveHistory) {
            opened.push_back({address, std::move(parameters), true, saveHistory});
        };
        services.blockSceneForSeconds = [this](const std::string& address, double seconds) {
            blocks.emplace_back(address, seconds);
        };
        services.preventSceneLoading = [this] { ++preventions; };
        // Flattens an event into one string, parameters in the order given: LevelUp with character
        // Ada becomes "LevelUp character=Ada", and an event without parameters is just its name.
        services.track = [this](std::string_view event,
                                const DataServices::TrackingParameters& parameters) {
            std::string line(event);
            for (const auto& [name, value] : parameters) {
                line += " " + name + "=" + value;
            }
            tracked.push_back(line);
        };
        services.setCrashReporterUser = [this](const std::string& id, const std::string& name) {
            crashUsers.push_back(id + "/" + name);
        };
        services.nativeDeviceId = [this](const std::string& bundleId) {
            bundleIds.push_back(bundleId);
            return nativeDeviceId;
        };
        // The app version matches the one in Heartbeat, 3.2.1; change both together.
        services.initFacts = [] {
            return core::network::Init::InitFacts{"",      "de_DE", "android",
                                                  "3.2.1", "de",    "com.example.vantaro"};
        };
        services.setContentVersionChecksum = [this](std::string c) { checksum = std::move(c); };
        services.setContentPackBaseUrl = [this](std::string url) { packBaseUrl = std::move(url); };
        DataManager::SetServices(std::move(services));
        // Creates nothing until Load. The engine owns the objects, so the pointers kept here
        // dangle once a test destroys them.
        engine::SceneRegistry::Register("App", [this](engine::Scene& scene) {
            auto& object = scene.CreateObject("App");
            object.AddComponent<core::Configuration::Config>();
            root = &object.AddComponent<Root>();
            data = &engine::Object::Create("Data", &object).AddComponent<DataManager>();
        });
    }
    // Runs before the fields are destroyed, so no registered lambda is left that writes into them.
    ~DataApp() {
        engine::SceneRegistry::Unregister("App");
        DataManager::SetServices({});
    }
    // The lambdas capture this, so a copy would leave the services recording into the first
    // object.
    DataApp(const DataApp&) = delete;
    DataApp& operator=(const DataApp&) = delete;

    // Loads the scene and runs its first frame (the manager wakes and starts).
    DataManager& Load() {
        // The frame must run before the return, because data is dereferenced there and the builder
        // sets it.
        auto operation = _loop.Scenes().LoadAdditive("App");
        _loop.RunFrames(1);
        scene = operation->GetScene();
        return *data;
    }

    // A heartbeat whose answer is the JSON text, read as the session would have read it.
    static std::shared_ptr<core::network::HeartbeatRequest> Heartbeat(const std::string& answer) {
        auto heartbeat = std::make_shared<core::network::HeartbeatRequest>(
            std::nullopt,
            core::network::HeartbeatFacts{*core::Configuration::Version::Parse("3.2.1"), 0});
        // Order matters: the finalized response is read from the raw text set here, and storing it
        // is what makes Response() return it.
        heartbeat->SetRawJson(answer);
        heartbeat->SetResponse(heartbeat->GetFinalizedResponse());
        return heartbeat;
    }

    // What the services saw.
    engine::Event<const DataManager::HeartbeatPtr&> sessionUpdated;
    std::vector<bool> reloads;
    std::vector<Opened> opened;
    std::vector<std::pair<std::string, double>> blocks;
    int preventions = 0;
    std::vector<std::string> tracked;
    std::vector<std::string> crashUsers;
    std::vector<std::string> bundleIds;
    // Copied at each call of the service, so a test may change it before the start-up call.
    std::string nativeDeviceId = "native-7";
    std::string checksum;
    std::string packBaseUrl;

    engine::Scene* scene = nullptr;
    Root* root = nullptr;
    DataManager* data = nullptr;

private:
    engine::Loop& _loop;
};

}  // namespace datatest
