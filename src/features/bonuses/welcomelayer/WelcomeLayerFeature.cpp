/*
 * Listens for heartbeats from initialisation on, keeps the rewards of the latest one and opens the
 * welcome overlay when a heartbeat carries the list. _popupShown limits this to one opening,
 * whichever way OpenMainScene is reached.
 */
#include "features/bonuses/welcomelayer/WelcomeLayerFeature.h"

#include "core/data/DataManager.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/scenes/ScenesManager.h"
#include "platform/engine/Ref.h"

namespace features::bonuses::WelcomeLayer {

platform::engine::Task<void> Feature::InitializeAsync() {
    if (auto* data = core::data::DataManager::Running()) {
        const platform::engine::Ref<Feature> self(this);
        _heartbeat = data->HeartbeatReceived.SubscribeScoped([self](const auto& request) {
            auto* feature = self.Get();
            // A heartbeat without a response is ignored and leaves the kept rewards as they are.
            if (feature && request && request->Response()) {
                feature->OnHeartbeatReceived(*request->Response());
            }
        });
    }
    co_return;
}

void Feature::OnHeartbeatReceived(const core::network::HeartbeatResponse& heartbeat) {
    // Stored before the overlay is opened, so GetRewards already has them by then. A heartbeat
    // without the list empties the rewards.
    _rewards = heartbeat.WelcomeZq2.value_or(std::vector<core::data::SerializedReward>{});
    if (heartbeat.WelcomeZq2) {
        OpenMainScene({});
    }
}

void Feature::OpenMainScene(const std::string&) {
    if (_popupShown) {
        return;
    }
    _popupShown = true;
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(MainScenePath));
    }
}

}  // namespace features::bonuses::WelcomeLayer
