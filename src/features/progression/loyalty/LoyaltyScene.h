#pragma once
// LoyaltyScene: the controller of the overview "loyalty/scenes/Loyalty" (namespace
// features::progression::Loyalty). While it is open every purchase success asks for a fresh
// heartbeat, so the tier views show what the purchase brought.
//
// Rules: main thread only. The subscription ends with the scene.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"

namespace features::progression::Loyalty {

class LoyaltyScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _purchased;
};

// Session::Reload(false) of the running session.
void ReloadSession();

}  // namespace features::progression::Loyalty
