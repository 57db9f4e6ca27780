/*
 * Runs a real ScenesManager inside the engine loop and turns a map of specs into scenes it can
 * load. UseScenes registers one builder per name and lists it as content; when the manager loads
 * that address, Build creates the objects from the spec. The manager's services are lambdas that
 * read fixture members, so a test steers it by assigning started or serverNow. Results come back
 * through event and breadcrumb hooks that append to vectors, and through helpers that look handles
 * up by short name. UseScenes has to run before a test opens one of its scenes.
 */
#pragma once
// The scene manager on a manual clock with test scenes served by the asset layer: a root
// scene object with the manager and the base camera, scenes built from a per-test spec
// (see-through switches, an exit tween, a throwing Initialize, a slow skinned image), and
// records of activations, removals, breadcrumbs and log lines.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScenesManager.h"
#include "core/scenes/SmallScenes.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/effects/ParticleSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace scenestest {

using core::scenes::SceneController;
using core::scenes::SceneLoader;
using core::scenes::SceneParameter;
using core::scenes::ScenesManager;
using core::scenes::SceneType;
using platform::engine::Object;
using platform::engine::Scene;

// How one test scene is built.
struct SceneSpec {
    // With the defaults a popup lets the scenes below it show, while an overlay hides them.
    bool popupSeeThrough = true;
    bool overlaySeeThrough = false;
    // Makes Initialize throw a runtime_error with the text "broken scene".
    bool throwOnInitialize = false;
    // > 0: an "exit" tween animation of that length (auto-kill off).
    double exitSeconds = 0;
    // True lets the tween be killed once it completes, so closing the scene afterwards has nothing
    // left to play back.
    bool exitAutoKill = false;
    // >= 0: a nested canvas with that sorting order, and a particle system of that order.
    int nestedOrder = -1;
    // A visible skinned image whose file is missing (its load fails after about 6 s of retries).
    bool slowImage = false;
    // Uses OtherTestScene, for tests that depend on the exact class of the controller.
    bool otherControllerType = false;
    // An ExampleOverlayScene copying this template instead of the test controller.
    std::string exampleTemplate;
};

// Records what the manager hands to a scene's controller. received stays empty until Initialize
// has run.
class TestScene : public SceneController {
public:
    int initializeCount = 0;
    std::optional<SceneParameter> received;
    std::vector<SceneParameter> messages;
    bool throwOnInitialize = false;

    void HandleMessage(const SceneParameter& parameter) override { messages.push_back(parameter); }

protected:
    void Initialize(const SceneParameter& parameter) override {
        // Counted and stored before the throw, so a failed start leaves a record as well.
        ++initializeCount;
        received = parameter;
        if (throwOnInitialize) {
            throw std::runtime_error("broken scene");
        }
    }
};

// Adds nothing but a distinct type. The fixture's Controller() still finds it, because it is a
// TestScene too.
class OtherTestScene : public TestScene {};

class ScenesTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        // The base class has to be set up first: the loop and the log used from here on belong to
        // it.
        AssetLayerTest::SetUp();
        assettest::SetSkins("skin", "skin");
        // A fixed start, 438,000 hours after the clock's epoch, keeps timed blocks independent of
        // the real time.
        serverNow = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50));
        Object& app = loop.Scenes().ActiveScene().CreateObject("App");
        Object& cameraObject = Object::Create("Main Camera", &app);
        baseCamera = &cameraObject.AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices services;
        // Each lambda reads the member when it is called, not now, so later changes in a test take
        // effect.
        services.baseCamera = [this] { return baseCamera; };
        services.isStarted = [this] { return started; };
        services.serverTime = [this] { return serverNow; };
        // Counts the report and drops the exception.
        services.reportHandledException = [this](std::exception_ptr) { ++reportedErrors; };
        ScenesManager::SetServices(std::move(services));
        // Added after SetServices, so the manager cannot ask for a service that is not there yet.
        manager = &app.AddComponent<ScenesManager>();
        manager->SceneActivated.Subscribe([this](const std::string& a) { activated.push_back(a); });
        manager->SceneRemoved.Subscribe([this](const std::string& a) { removed.push_back(a); });
        foundation::Log::BreadcrumbTraceImpl =
            [this](const std::string& type,
                   const std::optional<foundation::BreadcrumbMetadata>& m) {
                // A breadcrumb without metadata is stored with an empty map, so readers need no
                // separate check for it.
                breadcrumbs.push_back({type, m.value_or(foundation::BreadcrumbMetadata{})});
            };
    }
    void TearDown() override {
        // The registry is shared beyond this fixture, and the builders hold this pointer, so they
        // must not outlive the test.
        for (const auto& name : registered) {
            platform::engine::SceneRegistry::Unregister("tests/scenebuilders/" + name);
        }
        // Empty services replace the lambdas that captured this.
        ScenesManager::SetServices({});
        AssetLayerTest::TearDown();
    }

    // Lists the scenes (content address "tests/scenes/<name>") and starts the asset layer.
    void UseScenes(std::map<std::string, SceneSpec> scenes) {
        // A second call replaces the specs. Builders look theirs up by name when a scene is built,
        // so a name used again is built from its new spec.
        specs = std::move(scenes);
        std::vector<assettest::Entry> entries;
        for (const auto& [name, spec] : specs) {
            const std::string builder = "tests/scenebuilders/" + name;
            // The init-capture copies the name: the builder runs long after this loop, and a
            // structured binding cannot be captured directly before C++20.
            platform::engine::SceneRegistry::Register(
                builder, [this, name = name](Scene& scene) { Build(scene, specs.at(name)); });
            registered.push_back(name);
            entries.push_back({"tests/scenes/" + name, "Scene", builder, {"skin"}});
        }
        // A listed sprite whose file is missing. The slow image points at it.
        entries.push_back({"tests/sprites/gone", "Sprite", "missing.png", {"skin"}});
        UseContent(entries);
        Start();
        // Drops the lines logged during start-up, so that tests see their own.
        log.Take();
    }

    // Turns "a" into "tests/scenes/a". The engine's scene carries the same text as its name, which
    // EngineHasScene relies on.
    static std::string Address(const std::string& name) { return "tests/scenes/" + name; }

    // Object names matter here: tests look up "Canvas/Panel" and "Canvas/Badge" by path from the
    // controller's object.
    void Build(Scene& scene, const SceneSpec& spec) {
        Object& root = scene.CreateObject("SceneRoot");
        auto& loader = root.AddComponent<SceneLoader>();
        Object& cameraObject = Object::Create("Camera", &root);
        auto& camera = cameraObject.AddComponent<platform::ui::Camera>();
        camera.SetRenderType(platform::ui::CameraRenderType::Overlay);
        Object& canvasObject = Object::Create("Canvas", &root);
        auto& canvas = canvasObject.AddComponent<platform::ui::Canvas>();
        // The loader is given its camera and canvas here. Shows reads this camera to tell whether
        // the scene renders.
        loader.camera = &camera;
        loader.canvas = &canvas;
        if (!spec.exampleTemplate.empty()) {
            root.AddComponent<core::scenes::ExampleOverlayScene>().loadPrefab =
                spec.exampleTemplate;
            // An example scene brings its own controller, so the rest of the spec is ignored for
            // it.
            return;
        }
        TestScene& controller = spec.otherControllerType ? root.AddComponent<OtherTestScene>()
                                                         : root.AddComponent<TestScene>();
        controller.popupModeSeeThrough = spec.popupSeeThrough;
        controller.overlayModeSeeThrough = spec.overlaySeeThrough;
        controller.throwOnInitialize = spec.throwOnInitialize;
        if (spec.exitSeconds > 0) {
            Object& panel = Object::Create("Panel", &canvasObject);
            auto& exit = panel.AddComponent<platform::tween::TweenAnimation>("exit");
            // Moves the panel down to y = -500. With auto-play off it rests at its start until
            // closing the scene, or a test, plays it.
            exit.Settings().to = {0, -500, 0};
            exit.Settings().duration = spec.exitSeconds;
            exit.SetAutoPlay(false);
            exit.SetAutoKill(spec.exitAutoKill);
        }
        // Gives the loader something nested to raise: with order 2 here and a scene index of 50,
        // both the canvas and the particles end up at 52.
        if (spec.nestedOrder >= 0) {
            Object& badge = Object::Create("Badge", &canvasObject);
            auto& nested = badge.AddComponent<platform::ui::Canvas>();
            nested.SetOverrideSorting(true);
            nested.SetSortingOrder(spec.nestedOrder);
            badge.AddComponent<platform::device::ParticleSystem>().SetSortingOrder(
                spec.nestedOrder);
        }
        if (spec.slowImage) {
            Object& picture = Object::Create("Picture", &canvasObject);
            picture.AddComponent<foundation::SkinableImage>().address = "tests/sprites/gone";
        }
    }

    // The handle's test controller (nullptr while loading or when not open).
    TestScene* Controller(const std::string& name) const {
        auto* handle = manager->FindSceneHandle(Address(name));
        // Also nullptr for a controller that is not a TestScene, such as that of an example scene.
        return handle ? dynamic_cast<TestScene*>(handle->Controller()) : nullptr;
    }
    // -1 when the scene is not open or has no loader yet; the indexes the manager hands out in
    // these tests start at 1.
    int OrderIndex(const std::string& name) const {
        auto* handle = manager->FindSceneHandle(Address(name));
        auto* loader = handle ? handle->Loader() : nullptr;
        return loader ? loader->OrderIndex() : -1;
    }
    // Whether the scene's camera object is switched on (the scene renders).
    bool Shows(const std::string& name) const {
        auto* handle = manager->FindSceneHandle(Address(name));
        auto* loader = handle ? handle->Loader() : nullptr;
        return loader && loader->camera && loader->camera->GetObject().ActiveSelf();
    }
    // Short names of the scenes in the base camera's stack, first to last. Each camera is matched
    // to the handle whose scene holds it, and the address loses its prefix: "tests/scenes/lobby"
    // gives "lobby". A camera that belongs to no handle shows as "?".
    std::vector<std::string> StackOrder() const {
        std::vector<std::string> names;
        for (auto* camera : baseCamera->Stack()) {
            const auto* handle = [&]() -> const core::scenes::SceneHandle* {
                for (const auto* h : manager->SceneHandles()) {
                    if (h->Scene() == camera->GetObject().GetScene()) {
                        return h;
                    }
                }
                return nullptr;
            }();
            names.push_back(handle ? handle->Address().substr(std::string("tests/scenes/").size())
                                   : "?");
        }
        return names;
    }
    // Frames until the condition holds (at most `seconds` of clock).
    bool Until(const std::function<bool()>& condition, double seconds = 10) {
        return loop.RunUntil(condition, seconds);
    }
    bool UntilActive(const std::string& name) {
        return Until([&] {
            // Looked up anew at each check, because the handle can appear, be replaced or go away
            // between frames.
            auto* handle = manager->FindSceneHandle(Address(name));
            return handle && handle->IsActivated();
        });
    }
    // Asks the manager's record, not the engine, which can keep the scene loaded a little longer.
    // For an address that is not open it succeeds at once.
    bool UntilGone(const std::string& name) {
        return Until([&] { return !manager->IsSceneOpen(Address(name)); });
    }
    // Searches the engine's own loaded scenes, to check that a scene is really unloaded and not
    // just forgotten by the manager.
    bool EngineHasScene(const std::string& name) {
        for (auto* scene : loop.Scenes().LoadedScenes()) {
            if (scene->Name() == Address(name)) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> Logged(platform::engine::LogLevel level) const { return Texts(level); }
    bool HasLine(platform::engine::LogLevel level, const std::string& text) const {
        const auto texts = Texts(level);
        // Matches a whole line, not a part of one.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Addresses of the breadcrumbs of one type, in order of arrival. An entry without an address
    // counts as an empty string.
    std::vector<std::string> Breadcrumbs(const std::string& type) const {
        std::vector<std::string> addresses;
        for (const auto& crumb : breadcrumbs) {
            if (crumb.type == type) {
                addresses.push_back(crumb.metadata.count("Address") ? crumb.metadata.at("Address")
                                                                    : "");
            }
        }
        return addresses;
    }
    // Expands short names for comparison with recorded events: {"a", "b"} becomes
    // {"tests/scenes/a", "tests/scenes/b"}.
    static std::vector<std::string> Addresses(std::vector<std::string> names) {
        for (auto& name : names) {
            name = Address(name);
        }
        return names;
    }

    struct Crumb {
        std::string type;
        foundation::BreadcrumbMetadata metadata;
    };

    std::map<std::string, SceneSpec> specs;
    // Names whose builders TearDown has to remove.
    std::vector<std::string> registered;
    platform::ui::Camera* baseCamera = nullptr;
    ScenesManager* manager = nullptr;
    bool started = true;
    // Stands still unless a test adds to it, unlike the loop's clock.
    std::chrono::system_clock::time_point serverNow;
    int reportedErrors = 0;
    std::vector<std::string> activated;
    std::vector<std::string> removed;
    std::vector<Crumb> breadcrumbs;
};

}  // namespace scenestest
