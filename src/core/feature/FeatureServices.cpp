/*
 * Holds the one set of hooks through which features reach app data, and looks features up by name.
 * SetServices replaces the set and Services reads it, while BoundToRunningApp builds one that asks
 * the running app on each call. A hook may be empty, so users test it first and have a fallback.
 */
#include "core/feature/FeatureServices.h"

#include <utility>

#include "core/config/Config.h"
#include "core/data/DataManager.h"
#include "core/feature/IFeature.h"

namespace core::feature {

namespace {
// A local static is built on first use, so it is ready even if called during static
// initialisation.
FeatureServices& Current() {
    static FeatureServices services;
    return services;
}
}  // namespace

// Replaces the whole set: hooks left empty in the argument are empty afterwards, not kept from
// before.
void SetServices(FeatureServices services) {
    Current() = std::move(services);
}
const FeatureServices& Services() {
    return Current();
}

FeatureServices BoundToRunningApp(std::function<std::vector<IFeature*>()> features) {
    using data::DataManager;
    FeatureServices services;
    // The managers are looked up inside each hook, not captured, so the set can be built before
    // they run and follows a later replacement.
    services.remoteConfig = []() -> const data::RemoteConfig* {
        auto* data = DataManager::Running();
        return data ? &data->RemoteConfig() : nullptr;
    };
    services.appVersion = []() -> std::optional<Configuration::Version> {
        auto* config = Configuration::Config::Running();
        if (!config) {
            return std::nullopt;
        }
        return config->AppVersion();
    };
    services.playerLevel = [] {
        auto* data = DataManager::Running();
        return data ? static_cast<int>(data->User().Level()) : 0;
    };
    services.subscribeLevelChanged = [](std::function<void()> handler) {
        auto* data = DataManager::Running();
        if (!data) {
            // An empty subscription is returned without a data manager and nothing retries it, so
            // subscribe once the manager runs.
            return platform::engine::Subscription();
        }
        return data->User().LevelChanged.SubscribeScoped(std::move(handler));
    };
    // The pointer is borrowed from the current heartbeat; copy what must last, as UnlockEntry
    // does.
    services.currentHeartbeat = []() -> const network::HeartbeatResponse* {
        auto* data = DataManager::Running();
        if (!data || !data->CurrentHeartbeat()) {
            return nullptr;
        }
        return data->CurrentHeartbeat()->Response().get();
    };
    services.subscribeHeartbeatReceived = [](FeatureServices::HeartbeatHandler handler) {
        auto* data = DataManager::Running();
        if (!data) {
            return platform::engine::Subscription();
        }
        return data->HeartbeatReceived.SubscribeScoped(
            [handler = std::move(handler)](const DataManager::HeartbeatPtr& heartbeat) {
                // The handler is called even without a response and then gets null, which
                // EventCore::Refresh takes as no event.
                handler(heartbeat ? heartbeat->Response().get() : nullptr);
            });
    };
    services.features = std::move(features);
    return services;
}

// Null entries are skipped and the first match wins, so two features sharing a name hide the later
// one.
IFeature* FindFeature(std::string_view name) {
    for (auto* feature : internal::Features()) {
        if (feature && feature->FeatureName() == name) {
            return feature;
        }
    }
    return nullptr;
}

bool OpenFeatureMainScene(const std::string& name, const std::string& parameter) {
    auto* feature = FindFeature(name);
    if (!feature) {
        return false;
    }
    feature->OpenMainScene(parameter);
    return true;
}

namespace internal {
// Level 0 stands for no hook or no data, which keeps features with a positive activation level
// inactive.
int PlayerLevel() {
    const auto& level = Services().playerLevel;
    return level ? level() : 0;
}
std::vector<IFeature*> Features() {
    const auto& features = Services().features;
    return features ? features() : std::vector<IFeature*>{};
}
}  // namespace internal

}  // namespace core::feature
