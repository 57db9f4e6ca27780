/*
 * Builds a small running app for feature tests: a scene with the teaser manager, an engine loop on
 * a manual clock, and services whose answers come from the fixture's members. A test adds a
 * feature, changes those members, and either raises a signal through ChangeLevel or Beat or lets
 * the loop run. Sample and SampleEvent are the features under test and record the calls they
 * receive. The services are global and capture the fixture, so they are installed before the scene
 * loads and cleared before the members go.
 */
#pragma once
// The root object of the feature tests: a teaser manager and a priority configuration, the
// features as children, and services that read a level, a heartbeat and remote settings
// the test sets.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/Version.h"
#include "core/data/RemoteConfig.h"
#include "core/feature/BaseEvent.h"
#include "core/feature/BaseFeature.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/PriorityConfig.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace featuretest {

namespace engine = platform::engine;
using core::feature::BaseEvent;
using core::feature::BaseFeature;
using core::feature::IFeature;
using core::feature::PriorityConfig;
using core::feature::TeaserList;
using core::feature::TeaserManager;
using core::feature::TeaserType;
using core::network::EventConfigResponseData;
using core::network::HeartbeatResponse;

// A plain feature; N tells classes apart, since each class has one instance.
template <int N>
class Sample : public BaseFeature<Sample<N>> {
public:
    int initializations = 0;
    // Not owned. When set, it receives "initialize" and "teaser" in the order the calls arrive;
    // null records nothing.
    std::vector<std::string>* journal = nullptr;
    // Passed along with each list Make builds, and empty unless a test sets it.
    std::function<bool()> condition;

    std::optional<TeaserList> GetLobbyTeaser() override { return Make(TeaserType::Lobby); }
    std::optional<TeaserList> GetTabTeaser() override { return Make(TeaserType::Tab); }
    std::optional<TeaserList> GetGameTeaser() override { return Make(TeaserType::Game); }
    std::optional<TeaserList> GetRotationTeaser() override { return Make(TeaserType::Rotation); }
    std::optional<TeaserList> GetBarTeaser() override { return Make(TeaserType::Bar); }
    std::optional<TeaserList> GetTabRightTeaser() override { return Make(TeaserType::TabRight); }
    std::optional<TeaserList> GetFeatureTeaser() override { return Make(TeaserType::Feature); }

    // Notes the call before the base class decides whether to register, so an entry means the call
    // was made, not that it succeeded.
    void AddTeaser() override {
        if (journal) {
            journal->push_back("teaser");
        }
        BaseFeature<Sample<N>>::AddTeaser();
    }

protected:
    // Returns a finished task, so start-up has nothing to wait for in the feature itself.
    engine::Task<void> InitializeAsync() override {
        ++initializations;
        if (journal) {
            journal->push_back("initialize");
        }
        return engine::Task<void>::Completed();
    }

private:
    // The path ends in N, so Sample<1> asks for "sample/teasers/1" for all kinds. The this-> is
    // needed because the base class depends on the template parameter.
    TeaserList Make(TeaserType type) {
        return this->CreateTeaserList(type, "sample/teasers/" + std::to_string(N), -1, condition);
    }
};

// A timed event of the event type "race".
template <int N>
class SampleEvent : public BaseEvent<SampleEvent<N>> {
public:
    // Activations and deactivations in call order with the slug at that moment, such as "activate
    // race-1". A "?" would mean that no slug was set when the call came.
    std::vector<std::string> calls;
    bool throwOnDeactivate = false;

    std::optional<TeaserList> GetLobbyTeaser() override {
        return this->CreateTeaserList(TeaserType::Lobby, "race/teasers/Lobby");
    }
    std::optional<TeaserList> GetGameTeaser() override {
        return this->CreateTeaserList(TeaserType::Game, "race/teasers/Game");
    }
    std::optional<TeaserList> GetTabTeaser() override {
        return this->CreateTeaserList(TeaserType::Tab, "race/teasers/Tab");
    }
    std::optional<TeaserList> GetRotationTeaser() override {
        return this->CreateTeaserList(TeaserType::Rotation, "race/teasers/Rotation");
    }

protected:
    // Only the type decides; the slug plays no part, so an entry "b" of type "race" matches as
    // well.
    bool IsEvent(const EventConfigResponseData& config) const override {
        return config.EventType == "race";
    }
    void Activate(bool addTeaserable) override {
        calls.push_back("activate " + this->EventSlug().value_or("?"));
        BaseEvent<SampleEvent<N>>::Activate(addTeaserable);
    }
    // The slug is noted first, while it still names the outgoing entry. The throw comes last, so
    // the base class has done its part when the failure reaches the caller.
    void Deactivate() override {
        calls.push_back("deactivate " + this->EventSlug().value_or("?"));
        BaseEvent<SampleEvent<N>>::Deactivate();
        if (throwOnDeactivate) {
            throw std::runtime_error("teaser view gone");
        }
    }
};

class FeatureTest : public ::testing::Test {
protected:
    // The order matters: the scene callback is registered before LoadAdditive can use it, and the
    // services and remote settings are in place before the components are created. The root and
    // manager pointers are null until the load has run.
    FeatureTest() {
        engine::SceneRegistry::Register("App", [this](engine::Scene& scene) {
            root = &scene.CreateObject("App");
            teasers = &root->AddComponent<TeaserManager>();
            priorities = &root->AddComponent<PriorityConfig>();
        });
        core::feature::FeatureServices services;
        services.remoteConfig = [this] { return &remote; };
        // Returns the member as it is at the time of the call, so a test can change the version
        // between two checks.
        services.appVersion = [this] { return appVersion; };
        services.playerLevel = [this] { return level; };
        services.subscribeLevelChanged = [this](std::function<void()> handler) {
            // The subscription lasts as long as the handle returned here. The tests count
            // subscribers to see that a destroyed feature has let go of it.
            return levelChanged.SubscribeScoped(std::move(handler));
        };
        services.currentHeartbeat = [this] { return &heartbeat; };
        services.subscribeHeartbeatReceived =
            [this](core::feature::FeatureServices::HeartbeatHandler handler) {
                return heartbeatReceived.SubscribeScoped(std::move(handler));
            };
        // Collects the list anew on each call from the root's direct children. A feature placed on
        // the root itself or deeper down is not found.
        services.features = [this] {
            std::vector<IFeature*> features;
            for (auto* child : root->Children()) {
                for (auto* feature : child->GetComponents<IFeature>()) {
                    features.push_back(feature);
                }
            }
            return features;
        };
        core::feature::SetServices(std::move(services));
        SetRemote("{}");
        loop.Scenes().LoadAdditive("App");
        loop.RunFrames(1);
    }
    // This body runs before the members are destroyed, so the global services no longer point at
    // them by then.
    ~FeatureTest() override {
        core::feature::SetServices({});
        engine::SceneRegistry::Unregister("App");
    }

    // The component is added before its name is assigned, so code that runs while it is being
    // added doesn't see the name yet. Without a second argument the object's name is used for
    // both.
    template <class T>
    T& AddFeature(const std::string& name, const std::string& featureName = {}) {
        auto& feature = engine::Object::Create(name, root).template AddComponent<T>();
        feature.featureName = featureName.empty() ? name : featureName;
        return feature;
    }

    // Takes the text of a JSON object and wraps it: {"shop": {}} becomes {"features": {"shop":
    // {}}}.
    void SetRemote(const std::string& features) {
        remote.SetRemoteConfig(1,
                               foundation::json::Value::Parse(R"({"features": )" + features + "}"));
    }

    // The level is stored before the signal, so handlers already read the new value. Assigning
    // level directly changes it without telling the subscribers.
    void ChangeLevel(int to) {
        level = to;
        levelChanged.Raise();
    }

    // Starts the feature's start-up initialisation and lets it finish.
    void StartUp(IFeature& feature) {
        auto task = feature.InitializeOnStartUpAsync();
        // The wait is bounded, so an initialisation that never ends fails the assertion below
        // instead of hanging. That assertion leaves only this method; the calling test goes on.
        loop.RunUntil([&] { return task.IsCompleted(); }, 1.0);
        ASSERT_TRUE(task.IsCompleted());
    }

    // Replaces the events and keeps the rest of the heartbeat, such as the unlock levels. Handlers
    // get the same object that currentHeartbeat returns.
    void Beat(std::vector<EventConfigResponseData> events) {
        heartbeat.Events = std::move(events);
        heartbeatReceived.Raise(&heartbeat);
    }

    coretest::LogCapture log;
    // Declared ahead of the loop, which is constructed from it and is destroyed first.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    core::data::RemoteConfig remote;
    std::optional<core::Configuration::Version> appVersion =
        core::Configuration::Version::Parse("3.2.1");
    int level = 1;
    engine::Event<> levelChanged;
    HeartbeatResponse heartbeat;
    engine::Event<const HeartbeatResponse*> heartbeatReceived;
    // Owned by the scene, like the two components below, and set by the scene callback.
    engine::Object* root = nullptr;
    TeaserManager* teasers = nullptr;
    PriorityConfig* priorities = nullptr;
};

// Entries made with the same end and teaser data differ in their slug alone, which the heartbeat
// tests use to tell a renamed entry from a changed one.
inline EventConfigResponseData Entry(std::string slug, std::int32_t end = 2000,
                                     std::string teasers = "{}") {
    EventConfigResponseData config(std::move(slug), "race");
    config.Start = 1000;
    config.End = end;
    config.TeaserDataAsJson = std::move(teasers);
    config.OutputDataAsJson = R"({"goal": 5})";
    config.SettingsDataAsJson = "{}";
    return config;
}

}  // namespace featuretest
