#pragma once
// FeatureServices: what the feature framework reads of the rest of the app, as functions so
// that the framework does not depend on how the root object is put together.
//
//   feature::SetServices(feature::BoundToRunningApp(appFeatures));   // the root object, at wake
//
// An empty function reads as noted at its member. BoundToRunningApp reads the running data
// manager (level, heartbeats, remote settings) and the running configuration (app version);
// the list of features is App::Features, owned by the root object.
//
// Rules: main thread only. The services hold no feature: a reload replaces every feature and
// the functions find the new ones.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/Version.h"
#include "platform/engine/Event.h"

namespace core::data {
class RemoteConfig;
}
namespace core::network {
class CasinoSocket;
struct HeartbeatResponse;
}  // namespace core::network

namespace core::feature {

class IFeature;

struct FeatureServices {
    using HeartbeatHandler = std::function<void(const network::HeartbeatResponse*)>;

    // The remote settings tree. Empty or null: every read gives its default.
    std::function<const data::RemoteConfig*()> remoteConfig;
    // Configuration::Config::AppVersion. Empty or none: a "min-version" switches nothing off.
    std::function<std::optional<Configuration::Version>()> appVersion;
    // Data::UserData::Level. Empty: 0.
    std::function<int()> playerLevel;
    // Data::UserData::LevelChanged. Empty: no subscription.
    std::function<platform::engine::Subscription(std::function<void()>)> subscribeLevelChanged;
    // The answer of the current heartbeat. Empty or null: no unlock map, no events.
    std::function<const network::HeartbeatResponse*()> currentHeartbeat;
    // DataManager::HeartbeatReceived, handing on the heartbeat's answer (null when it has
    // none). Empty: no subscription.
    std::function<platform::engine::Subscription(HeartbeatHandler)> subscribeHeartbeatReceived;
    // App::Features in hierarchy order. Empty: none.
    std::function<std::vector<IFeature*>()> features;
    // App::Socket, the one main socket every feature's ListenToPush goes through. Empty or
    // null: no pushes reach the features.
    std::function<network::CasinoSocket*()> mainSocket;
    // App::IsReloading. Empty: the app is not reloading.
    std::function<bool()> isReloading;
    // App::OnAppReload, subscribing the handler. Empty: no subscription.
    std::function<platform::engine::Subscription(std::function<void()>)> subscribeAppReload;
};

void SetServices(FeatureServices services);
const FeatureServices& Services();

// Services reading DataManager::Running() and Configuration::Config::Running(); features come
// from the given function.
FeatureServices BoundToRunningApp(std::function<std::vector<IFeature*>()> features);

// The first of App::Features whose FeatureName is the name, or nullptr.
IFeature* FindFeature(std::string_view name);
// IFeature::OpenMainScene(parameter) of FindFeature(name); false when there is none.
bool OpenFeatureMainScene(const std::string& name, const std::string& parameter);

namespace internal {
int PlayerLevel();
std::vector<IFeature*> Features();
}  // namespace internal

}  // namespace core::feature
