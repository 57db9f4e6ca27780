#pragma once
// IFeature: how the rest of the app sees a feature (the start-up, the reward model, the teaser
// manager and actions, the feature bar). Implemented by BaseFeature<T> and by the remote
// teasers' teaserables.

#include <string>

#include "platform/engine/Task.h"

namespace core::data {
struct SerializedReward;
}

namespace core::feature {

class IFeature {
public:
    virtual ~IFeature() = default;

    virtual bool HasNotification() const = 0;
    // Key into the remote settings, the heartbeat's unlock map and the teaser actions.
    virtual std::string FeatureName() const = 0;
    virtual platform::engine::Task<void> InitializeOnStartUpAsync() = 0;
    // -1 when the remote settings give none.
    virtual int RemotePriority() const = 0;
    virtual int RemoteSlotLobbyPriority() const = 0;
    virtual int RemoteSlotPlayScenePriority() const = 0;
    virtual int ActivateLevel() const = 0;
    virtual int UnlockLevel() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsEnabled() const = 0;
    // May rewrite the reward kind (key) and the record.
    virtual void HandleReward(std::string& key, data::SerializedReward& reward) = 0;
    // Object-template address for a reward kind the feature knows; "" otherwise.
    virtual std::string GetRewardExtension(const std::string& rewardKey) const = 0;
    virtual void OpenMainScene(const std::string& parameter) = 0;
};

}  // namespace core::feature
