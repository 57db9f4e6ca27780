/*
 * Lets a test play the server, the clock and the video network around one real feature. SetUp
 * installs the shared hooks and builds the world from the assets up to the scene manager;
 * StartFeature then has to be called before a Heartbeat, since the feature has to exist to hear
 * it. What the feature sends is held in `backend`, where Sent and Body look at it until the test
 * answers. Its other effects end up in `reloads`, `offers` and the log lines. Waits are measured
 * against `now`, which moves only when a test moves it.
 */
#pragma once
// The magic bonus wheel's test world on a manual clock: the asset layer with the wheel's
// compiled-in popup and teasers, a request manager whose exchanges the test answers, the data
// manager, a running scene manager, a video manager whose events the test raises, the Unix
// clock under the test's hand, and the feature on the root object. Heartbeats and answers are
// the emulator's shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelContent.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Camera.h"
#include "services/ads/VideoAdManager.h"
#include "support/HeldExchanges.h"

namespace magicwheeltest {

namespace MagicBonusWheel = features::bonuses::MagicBonusWheel;
using MagicBonusWheel::Feature;
using platform::engine::Object;

inline constexpr std::string_view ApiUrl = "https://api.test.invalid/";
// A fixed start in whole seconds, so that results don't depend on the day the tests run.
inline constexpr std::int64_t StartTime = 1'800'000'000;

// The heartbeat's wheel block as the emulator writes it; `allFields` is the JSON of that
// member (empty: left out).
struct WheelBlock {
    // Equals the default field and loyalty amounts together, 1500 + 375. It is not worked out
    // again when a test changes those.
    int amount = 1875;
    // Seconds from the moment of the heartbeat until the next claim; 0 means due at once.
    int nextBook = 0;
    // Counted from 1, as the keys of `allFields` are.
    int winnerField = 7;
    double field = 1500;
    double loyalty = 375;
    int premium = 0;
    std::string allFields = AllFields(20);

    // Writes `count` keys in a row from `from` on, each worth a hundred times its key:
    // AllFields(2) gives {"1":100,"2":200}. A count of 0 gives an empty object, which is not the
    // same as the empty string that leaves the member out.
    static std::string AllFields(int count, int from = 1) {
        std::string text;
        for (int i = from; i < from + count; ++i) {
            text += (text.empty() ? "" : ",") + std::string("\"") + std::to_string(i) +
                    "\":" + std::to_string(i * 100);
        }
        return "{" + text + "}";
    }
    // The pieces are joined as they are, without escaping, so `allFields` must be valid JSON of
    // some kind; a list is allowed and serves as bad input. Fractions are written with six
    // decimals, so 2.5 arrives exactly.
    std::string Heartbeat(bool refreshReduce = false) const {
        return R"({"status":200,"events":[],"user":{"id":"u-1","level":12,"wallet":{"chips":1000}},)"
               R"("magicWheelBonus":{"amount":)" +
               std::to_string(amount) + R"(,"nextBook":)" + std::to_string(nextBook) +
               R"(,"lastEarned":5,"winnerField":)" + std::to_string(winnerField) +
               (allFields.empty() ? "" : R"(,"allFields":)" + allFields) +
               R"(,"detail":{"bonusMagicwheel_amount":)" + std::to_string(field) +
               R"(,"bonusMagicwheel_amount_loyalty":)" + std::to_string(loyalty) +
               R"(,"bonusMagicwheel_amount_premium":)" + std::to_string(premium) +
               R"(,"bonusMagicwheel_amount_premium_bonus":0.5}},"advertisements":{)" +
               R"("magicWheelRefreshReduce":)" + (refreshReduce ? "true" : "false") + "}}";
    }
};

// The answer names its block `magicwheelBonus`, with a small w, while the heartbeat writes
// `magicWheelBonus`. The two keys must not be made alike here.
inline std::string ClaimAnswer(int amount, int nextBook, std::int64_t chips) {
    return R"({"status":200,"magicwheelBonus":{"amount":)" + std::to_string(amount) +
           R"(,"nextBook":)" + std::to_string(nextBook) + R"(},"user":{"wallet":{"chips":)" +
           std::to_string(chips) + "}}}";
}

class MagicWheelTest : public assettest::AssetLayerTest {
protected:
    // The order is part of the set-up: content is registered before the asset layer starts, the
    // scene manager gets its services before it is created, and the feature's services are in
    // place before a test can start the feature.
    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        logSettings.tags = {"magicwheel", "overlay", "mapi"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"magicwheel"},
                                     foundation::LogTag{"overlay"}, foundation::LogTag{"mapi"}});
        // Reads `now` on each call, so an assignment to it counts at once. The hook holds this
        // fixture and has to be taken off in TearDown.
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        MagicBonusWheel::RegisterMagicBonusWheelContent({"default"});
        RegisterContent();
        UseContent({});
        Start();
        foundation::LocalStorage::Initialize(store, files.Data());

        backend.emplace(loop, ApiUrl);
        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();

        root = &loop.Scenes().ActiveScene().CreateObject("Root");
        camera = &Object::Create("Main Camera", root).AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices scenesServices;
        scenesServices.baseCamera = [this] { return camera; };
        scenesServices.isStarted = [] { return true; };
        scenesServices.triggerOffer = [this](bool force, const std::string& zone,
                                             const std::string& action) {
            offers.push_back(zone + "/" + action + (force ? " forced" : ""));
        };
        core::scenes::ScenesManager::SetServices(std::move(scenesServices));
        scenes = &root->AddComponent<core::scenes::ScenesManager>();

        videoAds.Initialize(true);
        Feature::Services services;
        services.videoAds = [this] { return &videoAds; };
        // Only notes the wish. No heartbeat follows by itself; a test that needs one raises it.
        services.reloadSession = [this](bool force) { reloads.push_back(force); };
        services.appStarts = [] { return 1; };
        services.runningOnWindows = [] { return false; };
        Feature::SetServices(std::move(services));
        loop.RunFrame();
    }
    // The hooks point into this fixture and outlive the test unless they are emptied here. The
    // data app goes before the backend, in the reverse order of their making.
    void TearDown() override {
        Feature::SetServices({});
        app.reset();
        backend.reset();
        core::scenes::ScenesManager::SetServices({});
        foundation::Log::SetLogSettings({});
        foundation::UnixTime::SetClock({});
        AssetLayerTest::TearDown();
    }

    // Further compiled-in content of a derived fixture, registered before the index is built.
    virtual void RegisterContent() {}

    // Creates another feature on each call and lets `feature` point to the newest. The name is set
    // before the first frame and before the start-up work, which is awaited, so the feature is
    // ready on return.
    Feature& StartFeature() {
        feature = &Object::Create("MagicBonusWheel", root).AddComponent<Feature>();
        feature->featureName = "magic-wheel";
        loop.RunFrame();
        Await(feature->InitializeOnStartUpAsync());
        return *feature;
    }
    // Raises the data manager's event directly instead of answering a request, so it adds nothing
    // to the sent calls. The two frames let listeners finish their work.
    void Heartbeat(const std::string& json) {
        data->HeartbeatReceived.Raise(datatest::DataApp::Heartbeat(json));
        loop.RunFrames(2);
    }
    // Moves the Unix clock (and so the server time) on.
    void Pass(std::int64_t seconds) {
        now += seconds;
        // The manual clock moves by the same amount, so timers of the loop and the server time
        // stay in step.
        clock.Advance(static_cast<double>(seconds));
        loop.RunFrames(2);
    }

    std::size_t Sent(const std::string& path) const { return backend->Sent(path); }
    // Counts the lines that contain the part, from the last time the test cleared the log.
    std::size_t Lines(std::string_view part) const {
        return static_cast<std::size_t>(std::count_if(
            log.lines.begin(), log.lines.end(),
            [&](const auto& line) { return line.text.find(part) != std::string::npos; }));
    }
    // The body fields of the n-th call of the path.
    foundation::json::Value Body(const std::string& path, std::size_t n = 0) const {
        std::size_t seen = 0;
        for (const auto& r : backend->sent) {
            // `seen` goes up only when the address matches, since the second half is not evaluated
            // otherwise. So `n` counts from 0 among the calls of this path alone; with too few of
            // them the result is an empty value.
            if (r.url == std::string(ApiUrl) + path && seen++ == n) {
                return foundation::json::Value::Parse(r.body);
            }
        }
        return {};
    }

    std::int64_t now = StartTime;
    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    std::optional<testsupport::HeldExchanges> backend;
    std::unique_ptr<datatest::DataApp> app;
    // Not owned: the data manager belongs to `app`, while the scene manager, the camera and the
    // feature live on objects under `root`.
    core::data::DataManager* data = nullptr;
    core::scenes::ScenesManager* scenes = nullptr;
    platform::ui::Camera* camera = nullptr;
    Object* root = nullptr;
    Feature* feature = nullptr;
    services::ads::VideoAdManager videoAds;
    // One entry for each reload asked for, holding its force flag, so both the number and the kind
    // can be checked.
    std::vector<bool> reloads;
    // One entry for each trigger, written as zone/action with " forced" added when the force flag
    // was set.
    std::vector<std::string> offers;
};

}  // namespace magicwheeltest
