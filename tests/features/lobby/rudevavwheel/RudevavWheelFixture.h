/*
 * Lets wheel tests run the feature and its overlay without the app around them. The constructor
 * loads the catalogue, installs the service hooks and then creates the feature, whose calls end up
 * in the queued, toasts and reloads vectors for the test to inspect. Overlays are not opened by
 * the feature here: a test builds its data with Wheel and passes it to OpenWheel. The hooks are
 * static and capture the fixture, so the destructor has to clear them.
 */
#pragma once
// The rudevav wheel's test world: the catalogue's (GamesTest: a request manager whose
// exchanges the test answers, on a manual clock) with the games "book" and "jumbo", the wheel
// feature on an object of the active scene with hooks that record what it queues, shows and
// reloads, and wheel scenes built from the overlay's own layout.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/games/GamesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/Notification.h"
#include "features/lobby/rudevavwheel/RudevavWheelContent.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/rudevavwheel/RudevavWheelScene.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace rudevavwheeltest {

using features::lobby::RudevavWheel::Feature;
using features::lobby::RudevavWheel::RudevavWheelScene;
using WheelData = core::network::RudevavWheelResponseData;

class TestWheelScene : public RudevavWheelScene {
public:
    using RudevavWheelScene::Initialize;
};

// One overlay the feature asked for: its address and the parameter it would have been opened with.
struct Queued {
    std::string address;
    foundation::SceneParameter parameter;
};

// Twelve values with 20000 on fields 2 and 7.
inline std::vector<std::int64_t> TwoWinningFields() {
    // Fields count from zero: 20000 stands at positions 2 and 7, so an amount of 20000 does not
    // point to a single field.
    return {5000000, 10000, 20000, 30000, 40000, 50000, 60000, 20000, 80000, 90000, 15000, 25000};
}

inline WheelData Wheel(std::vector<std::int64_t> values = TwoWinningFields(),
                       std::int64_t amount = 20000, std::string status = "COLLECTABLE",
                       std::string type = "rudevav") {
    // The defaults fit together: the amount 20000 is on the wheel twice, RudevavAmount equals the
    // 5000000 on field 0, and "book" is a game in the fixture's catalogue. A test that changes the
    // values should choose an amount to match.
    WheelData data;
    data.Type = std::move(type);
    data.RudevavSlug = "grand";
    data.Currency = "chips";
    data.RudevavStatus = std::move(status);
    data.Amount = amount;
    data.WheelValues = std::move(values);
    data.RewardType = "chips";
    data.RudevavAmount = 5000000;
    data.BetAmount = 1000;
    data.GameSlug = "book";
    return data;
}

class RudevavWheelTest : public gamestest::GamesTest {
protected:
    RudevavWheelTest() {
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "RudevavWheel"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"RudevavWheel"}});
        Catalogue({gamestest::Entry("book"), gamestest::Entry("jumbo")});
        core::l10n::CoreExtensionServices extensions;
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        Feature::Services services;
        services.queueOverlayScene = [this](const std::string& address,
                                            foundation::SceneParameter parameter) {
            queued.push_back({address, std::move(parameter)});
        };
        services.showNotification = [this](std::shared_ptr<core::scenes::NotificationBase> toast) {
            toasts.push_back(std::move(toast));
        };
        services.reloadSession = [this](bool force) { reloads.push_back(force); };
        // Installed before the feature is created, so its calls are recorded from the start.
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("RudevavWheel").AddComponent<Feature>();
        // The name is set before the first frame runs.
        feature->featureName = "rudevav-wheel";
        loop.RunFrame();
    }
    ~RudevavWheelTest() override {
        // The constructor sets no picker; this clears one a test may have set. The destructor body
        // runs before the vectors and the base's games are destroyed, so no hook outlives what it
        // writes to or reads.
        RudevavWheelScene::SetFieldPicker({});
        Feature::SetServices({});
        core::l10n::CoreExtensionMethods::SetServices({});
    }

    // A wheel overlay as its template builds it, initialised with the data.
    TestWheelScene& OpenWheel(const std::optional<WheelData>& data) {
        auto& root = loop.Scenes().ActiveScene().CreateObject("RudevavWheel");
        auto& scene = root.AddComponent<TestWheelScene>();
        features::lobby::RudevavWheel::BuildRudevavWheelLayout(root, scene);
        // Without data the scene gets an empty parameter, which lets a test open a wheel that was
        // given nothing.
        scene.Initialize(data
                             ? foundation::SceneParameter(std::string(Feature::ParameterKey), *data)
                             : foundation::SceneParameter());
        return scene;
    }

    // Owned by its object in the active scene. The vectors below fill in call order, and reloads
    // keeps the force flag of each request.
    Feature* feature = nullptr;
    std::vector<Queued> queued;
    std::vector<std::shared_ptr<core::scenes::NotificationBase>> toasts;
    std::vector<bool> reloads;
};

}  // namespace rudevavwheeltest
