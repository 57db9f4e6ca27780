/*
 * Decides whether a feature is enabled, active and unlocked, and starts it accordingly. Remote
 * settings and the object's state give enabled, and two player levels add active and unlocked on
 * top. Start-up records which levels were already reached, and later level changes compare against
 * that record so each step is taken once. Changes set a dirty flag that LateUpdate turns into one
 * update notice.
 */
#include <optional>

#include "core/config/Version.h"
#include "core/data/RemoteConfig.h"
#include "core/feature/BaseFeature.h"
#include "core/feature/FeatureServices.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"

namespace core::feature::internal {

namespace {
// Returns a copy, so the caller holds no reference into a heartbeat that may be replaced. None
// means no hook, no heartbeat or no entry, and the callers then use the feature's own levels.
std::optional<network::HeartbeatResponse::UnlockConfig> UnlockEntry(const std::string& name) {
    const auto& current = Services().currentHeartbeat;
    const network::HeartbeatResponse* heartbeat = current ? current() : nullptr;
    if (!heartbeat) {
        return std::nullopt;
    }
    auto it = heartbeat->FeatureUnlockConfig.find(name);
    if (it == heartbeat->FeatureUnlockConfig.end()) {
        return std::nullopt;
    }
    return it->second;
}
}  // namespace

// Being defined in this source, the template can only be instantiated here. The default is
// returned while no remote config is available, so an early call behaves as if nothing were
// configured.
template <class V>
V FeatureCore::RemoteSetting(V defaultValue, const char* key) const {
    const auto& source = Services().remoteConfig;
    const data::RemoteConfig* remote = source ? source() : nullptr;
    if (!remote) {
        return defaultValue;
    }
    return remote->GetRemoteSetting<V>(defaultValue, "features", FeatureName(), key);
}

std::string FeatureCore::FeatureName() const {
    return featureName.empty() ? GetObject().Name() : featureName;
}

int FeatureCore::RemotePriority() const {
    return RemoteSetting<int>(-1, "priority");
}
int FeatureCore::RemoteSlotLobbyPriority() const {
    return RemoteSetting<int>(-1, "slot-lobby-priority");
}
int FeatureCore::RemoteSlotPlayScenePriority() const {
    return RemoteSetting<int>(-1, "slot-play-scene-priority");
}

// The deactivated switch wins over any version. With min-version 2.5, a running 2.4 is refused and
// 2.5 itself passes; an unknown running version passes as well.
bool FeatureCore::IsRemoteEnabled() const {
    if (RemoteSetting<bool>(false, "deactivated")) {
        return false;
    }
    auto minimum = RemoteSetting<std::string>("", "min-version");
    if (minimum.empty()) {
        return true;
    }
    auto required = Configuration::Version::Parse(minimum);
    if (!required) {
        // A broken switch must not take a feature away from everybody.
        foundation::Log::Warning("Feature " + FeatureName() + " has an unreadable min-version '" +
                                 minimum + "', ignored");
        return true;
    }
    const auto& appVersion = Services().appVersion;
    auto running = appVersion ? appVersion() : std::nullopt;
    return !running || !(*required > *running);
}

bool FeatureCore::IsEnabled() const {
    return IsRemoteEnabled() && GetObject().ActiveSelf() && !IsDisabledByFeature;
}

// The names cross over: the heartbeat's UnlockLevel is the level for activation, and its FlagLevel
// feeds UnlockLevel below. With UnlockLevel 5 and FlagLevel 10, a level 7 player has an enabled
// feature active but not unlocked.
int FeatureCore::ActivateLevel() const {
    auto entry = UnlockEntry(FeatureName());
    return entry ? entry->UnlockLevel : featureActivateLevel;
}

int FeatureCore::UnlockLevel() const {
    auto entry = UnlockEntry(FeatureName());
    return entry ? entry->FlagLevel : featureUnlockLevel;
}

bool FeatureCore::IsActive() const {
    return IsEnabled() && PlayerLevel() >= ActivateLevel();
}

bool FeatureCore::IsUnlocked() const {
    return IsActive() && PlayerLevel() >= UnlockLevel();
}

void FeatureCore::HandleReward(std::string& /*key*/, data::SerializedReward& /*reward*/) {}

std::string FeatureCore::GetRewardExtension(const std::string& /*rewardKey*/) const {
    return {};
}

// Default for features without a main scene. OpenFeatureMainScene still answers true in this case,
// as it only reports that the feature was found.
void FeatureCore::OpenMainScene(const std::string& /*parameter*/) {
    foundation::Log::Error("OpenMainScene not implemented for " + FeatureName());
}

// RefreshTeaser passes through here after removing, so a feature disabled in the meantime is taken
// out and not put back.
void FeatureCore::AddTeaser() {
    if (IsEnabled()) {
        BaseTeaserable::AddTeaser();
    }
}

std::optional<TeaserList> FeatureCore::GetTeaser(TeaserType type) {
    // Only the tab teaser waits for the unlock level; other kinds are answered before it.
    if (type == TeaserType::Tab && !IsUnlocked()) {
        return std::nullopt;
    }
    return BaseTeaserable::GetTeaser(type);
}

platform::engine::Task<void> FeatureCore::InitializeOnStartUpAsync() {
    if (featureName.empty()) {
        foundation::Log::Error("Feature/Event '" + GetObject().Name() +
                                   "' has no FeatureName set using gameobject name",
                               foundation::LogChannel::Startup);
    }
    // A second call stops here, otherwise the level subscription and the initialisation would be
    // repeated.
    if (_initialized) {
        co_return;
    }
    _initialized = true;
    if (const auto& subscribe = Services().subscribeLevelChanged) {
        _levelChanged = subscribe([this] { OnLevelChanged(); });
    }
    // Recorded before initialising, so that OnLevelChanged only acts on levels reached after this
    // point.
    _wasActivated = IsActive();
    _wasUnlocked = IsUnlocked();
    co_await InitializeInternalAsync();
}

platform::engine::Task<void> FeatureCore::InitializeInternalAsync() {
    // The component can be destroyed while InitializeAsync is suspended. The reference is tested
    // after the wait, before any member is used again.
    platform::engine::Ref<FeatureCore> self(this);
    if (_wasActivated) {
        co_await InitializeAsync();
        if (!self) {
            co_return;
        }
    }
    if (forceShowTeaserOnInitialize && IsRemoteEnabled()) {
        AddTeaser();
    }
}

// The two flags are never reset here, so a falling level undoes nothing. With levels 5 and 10, a
// jump from 4 to 12 takes both steps in one call.
void FeatureCore::OnLevelChanged() {
    const int level = PlayerLevel();
    if (level >= ActivateLevel() && !_wasActivated) {
        _wasActivated = true;
        // A level handler can't wait, so the task runs on its own and is given the start-up log
        // channel.
        InitializeInternalAsync().Forget(foundation::LogChannel::Startup);
        SetDirty();
    }
    if (level >= UnlockLevel() && !_wasUnlocked) {
        _wasUnlocked = true;
        // GetTeaser withheld the tab teaser until now, so the lists have to ask again.
        RefreshTeaser();
        SetDirty();
    }
}

void FeatureCore::LateUpdate() {
    if (_isDirty) {
        // Cleared before raising, so a flag set again by a handler survives until the next
        // LateUpdate.
        _isDirty = false;
        RaiseUpdated();
    }
}

}  // namespace core::feature::internal
