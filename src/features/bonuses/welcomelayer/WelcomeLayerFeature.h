#pragma once
// WelcomeLayer::Feature: the welcome package of a new player and three pages about the app
// (namespace features::bonuses::WelcomeLayer; log channel "welcomelayer").
//
// Every heartbeat's "welcomeZq2" list is kept as the rewards; a heartbeat that has the list
// (an empty one too) opens the overlay "welcomelayer/scenes/mainscene", at most once in the
// feature's life. Closing the layer reports "welcome-zq2-layer" (WelcomeScene).
//
// Rules: main thread only. The heartbeat subscription ends with the component.

#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/feature/BaseFeature.h"
#include "platform/engine/Event.h"

namespace core::network {
struct HeartbeatResponse;
}

namespace features::bonuses::WelcomeLayer {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view MainScenePath = "welcomelayer/scenes/mainscene";

    const std::vector<core::data::SerializedReward>& GetRewards() const { return _rewards; }
    bool PopupShown() const { return _popupShown; }

    void OnHeartbeatReceived(const core::network::HeartbeatResponse& heartbeat);
    void OpenMainScene(const std::string& parameter) override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    std::vector<core::data::SerializedReward> _rewards;
    bool _popupShown = false;
    platform::engine::Subscription _heartbeat;
};

}  // namespace features::bonuses::WelcomeLayer
