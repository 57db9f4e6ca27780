#pragma once
// The test world of the one-off actions and the seasonal events on a manual clock: the asset
// layer with the content a test registers, a request manager whose exchanges the test answers,
// the data manager, a running scene manager, the Unix clock under the test's hand, and the
// features on the root object, which follow the data manager's heartbeats. Heartbeats and answers
// are the emulator's shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "core/scenes/ScenesManager.h"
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
#include "support/HeldExchanges.h"

namespace eventworldtest {

using platform::engine::Object;

inline constexpr std::string_view ApiUrl = "https://api.test.invalid/";
inline constexpr std::int64_t StartTime = 1'800'000'000;

// One entry of the heartbeat's "events" list, running around StartTime.
inline std::string EventEntry(const std::string& type, const std::string& subType,
                              const std::string& settings = "{}") {
    return R"({"slug":")" + type + "-" + subType + R"(","event_type":")" + type +
           R"(","sub_type":")" + subType + R"(","start":")" + std::to_string(StartTime - 3600) +
           R"(","end":)" + std::to_string(StartTime + 86400) + R"(,"outputData":{},"settings":)" +
           settings + R"(,"mobileTeasers":{}})";
}

// A heartbeat answer with the events and further members (",\"xmasGift\":{...}").
inline std::string HeartbeatWith(const std::vector<std::string>& events,
                                 const std::string& members = "") {
    std::string list;
    for (const auto& event : events) {
        list += (list.empty() ? "" : ",") + event;
    }
    return R"({"status":200,"user":{"id":"u-1","level":12,"geoCountry":"de","wallet":{"chips":1000}},"events":[)" +
           list + "]" + members + "}";
}

class EventWorldTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        logSettings.tags = Channels();
        foundation::Log::SetLogSettings(logSettings);
        std::vector<foundation::LogTag> tags;
        for (const auto& channel : Channels()) {
            tags.push_back(foundation::LogTag{channel});
        }
        foundation::Log::SetLogTags(tags);
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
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
        core::scenes::ScenesManager::SetServices(std::move(scenesServices));
        scenes = &root->AddComponent<core::scenes::ScenesManager>();
        core::feature::SetServices(core::feature::BoundToRunningApp([this] {
            std::vector<core::feature::IFeature*> features;
            for (auto* child : root->Children()) {
                for (auto* feature : child->GetComponents<core::feature::IFeature>()) {
                    features.push_back(feature);
                }
            }
            return features;
        }));
        loop.RunFrame();
    }
    void TearDown() override {
        core::feature::SetServices({});
        app.reset();
        backend.reset();
        core::scenes::ScenesManager::SetServices({});
        foundation::Log::SetLogSettings({});
        foundation::UnixTime::SetClock({});
        AssetLayerTest::TearDown();
    }

    // The compiled-in content of the test, registered before the index is built.
    virtual void RegisterContent() {}
    virtual std::vector<std::string> Channels() const { return {"overlay", "mapi"}; }

    // The feature T on an object of its own, initialised as at start-up.
    template <class T>
    T& StartFeature(const std::string& featureName) {
        auto& feature = Object::Create(featureName, root).AddComponent<T>();
        feature.featureName = featureName;
        loop.RunFrame();
        Await(feature.InitializeOnStartUpAsync());
        return feature;
    }
    void Heartbeat(const std::string& json) {
        const auto heartbeat = datatest::DataApp::Heartbeat(json);
        data->SetCurrentHeartbeat(heartbeat);
        data->HeartbeatReceived.Raise(heartbeat);
        loop.RunFrames(2);
    }
    // Moves the Unix clock (and so the server time) and the engine clock on.
    void Pass(double seconds) {
        now += static_cast<std::int64_t>(seconds);
        loop.RunFor(seconds);
    }
    // The controller of the open scene at the address, after a few frames.
    template <class T>
    T* Shown(std::string_view address, double seconds = 5) {
        const auto find = [&]() -> T* {
            const auto* handle = scenes->FindSceneHandle(address);
            return handle && handle->IsActivated() ? dynamic_cast<T*>(handle->Controller())
                                                   : nullptr;
        };
        loop.RunUntil([&] { return find() != nullptr; }, seconds);
        return find();
    }
    bool Open(std::string_view address) {
        loop.RunFrames(3);
        return scenes->FindSceneHandle(address) != nullptr;
    }

    std::size_t Sent(const std::string& path) const { return backend->Sent(path); }
    std::size_t Lines(std::string_view part) const {
        return static_cast<std::size_t>(std::count_if(
            log.lines.begin(), log.lines.end(),
            [&](const auto& line) { return line.text.find(part) != std::string::npos; }));
    }
    // The body fields of the n-th call of the path.
    foundation::json::Value Body(const std::string& path, std::size_t n = 0) const {
        std::size_t seen = 0;
        for (const auto& r : backend->sent) {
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
    core::data::DataManager* data = nullptr;
    core::scenes::ScenesManager* scenes = nullptr;
    platform::ui::Camera* camera = nullptr;
    Object* root = nullptr;
};

}  // namespace eventworldtest
