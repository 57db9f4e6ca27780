/*
 * Sets up the pieces that the roadmap and level-up tests share, and moves them only when a test
 * runs the loop. SetUp registers content, starts the asset layer, then adds storage, the held
 * backend, user data, a camera and the scene manager; TearDown takes the services out again. A
 * test calls StartRoadmap before it opens the roadmap, because the feature does not exist until
 * then. Requests wait in the backend until the test answers them, so each answer needs a request
 * already sent. Log lines, sent requests and the heartbeat counter add up over one test.
 */
#pragma once
// The level-up popups' and the level roadmap's test world on a manual clock: the asset layer
// with both features' compiled-in scenes, a request manager whose exchanges the test answers,
// the data manager, the settings store, a running scene manager and the roadmap feature on the
// root object. The road is the emulator's: milestones at 5 (collected), 10 ("idle-slot"), 15,
// 20 ("extra-rudevavs") and 30 (the final one).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/levelroadmap/LevelRoadmapContent.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapScene.h"
#include "features/progression/levelup/LevelUpContent.h"
#include "features/progression/levelup/LevelUpScene.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetTestSupport.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Camera.h"
#include "support/HeldExchanges.h"

namespace levelstest {

namespace LevelRoadmap = features::progression::LevelRoadmap;
namespace LevelUp = features::progression::LevelUp;
using platform::engine::Object;

// The .invalid top-level domain is reserved and resolves to no host, so a request that got past
// the held exchanges could not reach a real server.
inline constexpr std::string_view ApiUrl = "https://api.test.invalid/";

// A get answer with milestones at these levels and slugs ("*" after a slug: collected).
inline std::string Road(const std::vector<std::pair<int, std::string>>& milestones,
                        int count = -1) {
    std::string list;
    for (const auto& [level, slug] : milestones) {
        // The star is cut off before the slug is written: "magic-wheel*" becomes the slug
        // "magic-wheel" with collected set to true.
        const bool collected = !slug.empty() && slug.back() == '*';
        const auto name = collected ? slug.substr(0, slug.size() - 1) : slug;
        // The comma goes in front of each entry but the first, so an empty list gives a valid
        // empty array. Idle slots and the final "fabulous-las-vegas" milestone get no rewards
        // field at all, while other slugs get 1000 chips.
        list += (list.empty() ? "" : ",") + std::string(R"({"level":)") + std::to_string(level) +
                R"(,"items":[{"name":"N)" + std::to_string(level) + R"(","slug":")" + name +
                R"(","collected":)" + (collected ? "true" : "false") +
                (name == "idle-slot" || name == "fabulous-las-vegas"
                     ? std::string()
                     : std::string(R"(,"rewards":[{"type":"chips","amount":"1000"}])")) +
                "}]}";
    }
    // A negative count stands for the number of entries, idle slots and repeated levels included.
    // Zero has to stay a real value, because tests use it to send a road whose count says that
    // there is nothing to show.
    return R"({"status":200,"data":{"milestones":[)" + list + R"(],"countMilestones":)" +
           std::to_string(count < 0 ? static_cast<int>(milestones.size()) : count) + "}}";
}

// The fixture's starting level of 12 lies between the idle slot at 10 and the open milestone at
// 15, so a test can reach a milestone or a plain level by a small change.
inline std::string EmulatorRoad() {
    return Road({{5, "magic-wheel*"},
                 {10, "idle-slot"},
                 {15, "trophy-shop"},
                 {20, "extra-rudevavs"},
                 {30, "fabulous-las-vegas"}});
}

class LevelsTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        // The tests look for log text through Lines, so the tags of the code under test are
        // switched on before any of it can log.
        logSettings.tags = {"levelroadmap", "levelup", "overlay"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"levelroadmap"},
                                     foundation::LogTag{"levelup"}, foundation::LogTag{"overlay"}});
        LevelRoadmap::RegisterLevelRoadmapContent({"default"});
        LevelUp::RegisterLevelUpContent({"default"});
        RegisterContent();
        UseContent({});
        Start();
        // Player preferences go to a store in the test's own folder, so a stored roadmap level
        // comes from the test itself.
        foundation::LocalStorage::Initialize(store, files.Data());
        backend.emplace(loop, ApiUrl);
        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();
        root = &loop.Scenes().ActiveScene().CreateObject("Root");
        camera = &Object::Create("Main Camera", root).AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices scenesServices;
        // Reads the camera at the time of the call through the fixture pointer, which is why
        // TearDown has to replace these services before the fixture goes away.
        scenesServices.baseCamera = [this] { return camera; };
        scenesServices.isStarted = [] { return true; };
        // The services are in place before the scene manager component is added, so it finds them
        // from its first moment on.
        core::scenes::ScenesManager::SetServices(std::move(scenesServices));
        scenes = &root->AddComponent<core::scenes::ScenesManager>();
        // No session is reloaded here; the counter only records how often a level-up popup asks
        // for it.
        LevelUp::LevelUpScene::SetServices({.reloadSession = [this] { ++heartbeats; }});
        SetLevel(12);
    }
    // The services are static and hold lambdas with a pointer to this fixture, so they are emptied
    // before the next test. The app goes before the backend, the reverse of their creation, and
    // the base class comes last because its loop is used by all of them.
    void TearDown() override {
        LevelUp::LevelUpScene::SetServices({});
        app.reset();
        backend.reset();
        core::scenes::ScenesManager::SetServices({});
        foundation::Log::SetLogSettings({});
        AssetLayerTest::TearDown();
    }

    // Further compiled-in content of a derived fixture, registered before the index is built.
    virtual void RegisterContent() {}

    // Changes the user's data and not the feature, so it also works before StartRoadmap. The two
    // frames let whatever follows the level react.
    void SetLevel(int level) {
        data->User().SetLevel(level);
        loop.RunFrames(2);
    }
    // The feature on the root object, started, its start-up road answered (none: left open).
    LevelRoadmap::Feature& StartRoadmap(std::optional<std::string> road = EmulatorRoad()) {
        feature = &Object::Create("LevelRoadmap", root).AddComponent<LevelRoadmap::Feature>();
        // Set before the first frame runs, so that the component already has its name when it
        // starts.
        feature->featureName = "road-to-vegas";
        loop.RunFrame();
        // The road is answered only after this await, so start-up must finish without waiting for
        // the get. That is also what makes a start with no answer possible.
        Await(feature->InitializeOnStartUpAsync());
        if (road) {
            AnswerRoad(*road);
        }
        return *feature;
    }
    // The frames before the answer let a request that was just made reach the backend, and the
    // ones after it let the waiting code go on. Calling it without a get in flight leaves it
    // nothing to answer.
    void AnswerRoad(const std::string& body = EmulatorRoad(), int status = 200) {
        loop.RunFrames(2);
        backend->Answer("road-to-vegas/get", body, status);
        loop.RunFrames(2);
    }
    // The open roadmap, once its road is built (the token needs the next physics step).
    LevelRoadmap::LevelRoadmapScene* OpenRoadmap() {
        feature->OpenRoadmap();
        loop.RunUntil([this] { return backend->InFlight("road-to-vegas/get"); }, 5);
        // Always the emulator's road. A test with a road of its own has to open the feature and
        // answer the get itself.
        AnswerRoad();
        loop.RunFrames(3);
        return Roadmap();
    }
    // Null when no overlay is open, and also when the open overlay is some other scene.
    LevelRoadmap::LevelRoadmapScene* Roadmap() const {
        return dynamic_cast<LevelRoadmap::LevelRoadmapScene*>(scenes->CurrentOverlayScene());
    }
    // Several popups can be open at a time, so the list is searched for the first of the right
    // type; null when there is none.
    LevelUp::LevelUpScene* LevelUpPopup() const {
        for (auto* controller : scenes->CurrentPopupScenes()) {
            if (auto* popup = dynamic_cast<LevelUp::LevelUpScene*>(controller)) {
                return popup;
            }
        }
        return nullptr;
    }
    // Counts the lines that contain the text, not the occurrences within a line, over everything
    // captured so far in the test.
    std::size_t Lines(std::string_view part) const {
        std::size_t count = 0;
        for (const auto& line : log.lines) {
            count += line.text.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    // Optional because it is built in SetUp, once the asset layer has been started.
    std::optional<testsupport::HeldExchanges> backend;
    std::unique_ptr<datatest::DataApp> app;
    // This and the pointers below own nothing: the objects belong to the app or to the scene. They
    // are null until SetUp fills them, and feature stays null until StartRoadmap.
    core::data::DataManager* data = nullptr;
    core::scenes::ScenesManager* scenes = nullptr;
    platform::ui::Camera* camera = nullptr;
    Object* root = nullptr;
    LevelRoadmap::Feature* feature = nullptr;
    int heartbeats = 0;
};

}  // namespace levelstest
