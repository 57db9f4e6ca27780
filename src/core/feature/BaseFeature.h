#pragma once
// BaseFeature<T>: the base of every feature of the app, one component on its own child object
// of the root object. T is the concrete feature class.
//
//   class Shop : public BaseFeature<Shop> {
//   protected:
//       Task<void> InitializeAsync() override { co_await LoadOffers(); }
//   };
//   if (auto* shop = Shop::Instance()) shop->OpenMainScene("chips");
//
// What every feature shares:
// - One instance per class: a second component of the class destroys itself when it wakes.
//   Instance() reads null once the instance is destroyed (an app reload builds new ones).
// - Switches from the remote settings ("features" / FeatureName / "deactivated",
//   "min-version", the three priorities), read on every call.
// - Levels from the current heartbeat's unlock map (its UnlockLevel is the activate level,
//   its FlagLevel the unlock level), else the scene-set fallbacks.
// - One-way flags: initialised at start-up when enabled, activated (InitializeAsync runs) and
//   unlocked (the teaser is refreshed) at start-up or at the first level change reaching the
//   level.
// - SetDirty publishes Updated at most once per frame, in the frame's late step.
// - ListenToPush(key, handler) routes the main socket's messages of one key to the feature
//   while it lives; the listener is removed with the feature, and a message that arrives
//   after that reaches nobody.
//
// Rules: main thread only. Overrides of Awake, LateUpdate and OnDestroy call the base. The
// level subscription ends with the component.

#include <functional>
#include <string>
#include <vector>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/IFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}

namespace core::feature {

namespace internal {

// Everything of BaseFeature<T> that does not depend on T.
class FeatureCore : public BaseTeaserable, public IFeature {
public:
    // --- Set in the scene
    std::string featureName;  // empty: the object's name
    int featureActivateLevel = 0;
    int featureUnlockLevel = 0;
    bool forceShowTeaserOnInitialize = false;
    bool IsDisabledByFeature = false;

    // --- IFeature
    bool HasNotification() const final { return HasUserNotification(); }
    std::string FeatureName() const final;
    platform::engine::Task<void> InitializeOnStartUpAsync() override;
    int RemotePriority() const final;
    int RemoteSlotLobbyPriority() const final;
    int RemoteSlotPlayScenePriority() const final;
    int ActivateLevel() const override;
    int UnlockLevel() const override;
    bool IsActive() const override;
    bool IsUnlocked() const final;
    bool IsEnabled() const override;
    void HandleReward(std::string& key, data::SerializedReward& reward) override;
    std::string GetRewardExtension(const std::string& rewardKey) const override;
    void OpenMainScene(const std::string& parameter) override;

    // --- Switches
    // Not "deactivated", and no "min-version" newer than the app's.
    bool IsRemoteEnabled() const;
    bool DisabledByFeature() const { return IsDisabledByFeature; }
    bool ForceShowTeaserOnInitialize() const { return forceShowTeaserOnInitialize; }

    // --- Publishing
    void SetDirty() { _isDirty = true; }
    bool IsDirty() const { return _isDirty; }

    // --- Teasers
    // Registers only while enabled.
    void AddTeaser() override;
    // No Tab teasers until unlocked.
    std::optional<TeaserList> GetTeaser(TeaserType type) override;

protected:
    using PushHandler = std::function<void(const foundation::json::Value& message)>;

    // --- Pushes
    // The main socket's messages of `key` reach the handler until the feature is destroyed.
    // Listening again to a key replaces its handler.
    void ListenToPush(const std::string& key, PushHandler handler);
    // Ends the listening to `key` before the feature goes (an event that deactivates).
    void StopListeningToPush(const std::string& key);
    void OnDestroy() override;

    virtual bool HasUserNotification() const { return false; }
    virtual platform::engine::Task<void> InitializeAsync() = 0;
    platform::engine::Task<void> InitializeInternalAsync();
    void OnLevelChanged();
    void LateUpdate() override;
    virtual void RaiseUpdated() = 0;

private:
    // The remote setting "features" / FeatureName / key.
    template <class V>
    V RemoteSetting(V defaultValue, const char* key) const;

    std::vector<std::string> _pushKeys;
    bool _isDirty = false;
    bool _initialized = false;
    bool _wasActivated = false;
    bool _wasUnlocked = false;
    platform::engine::Subscription _levelChanged;
};

}  // namespace internal

template <class T, class Core = internal::FeatureCore>
class BaseFeature : public Core {
public:
    // Raised with the feature at most once per frame after SetDirty.
    platform::engine::Event<T&> Updated;

    // The single live instance of T, or null.
    static T* Instance() { return _instance.Get(); }

protected:
    void Awake() override {
        if (T* live = _instance.Get(); live && live != this) {
            platform::engine::Component::Destroy(*this);
            return;
        }
        _instance = static_cast<T*>(this);
        this->SetDirty();
    }
    void RaiseUpdated() override { Updated.Raise(static_cast<T&>(*this)); }

private:
    inline static platform::engine::Ref<T> _instance;
};

}  // namespace core::feature
