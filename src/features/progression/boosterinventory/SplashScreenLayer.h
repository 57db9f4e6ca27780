#pragma once
// SplashScreenLayer: the popup that introduces the inventory on its first opening
// ("boosterinventoryv2/Scenes/SplashScreenLayer"). Closing runs the layer kind's closing
// action (set by the inventory scene, kept after it ran), then the ordinary close.
//
// Rules: main thread only. An action that holds a scene by Ref does nothing once it is gone.

#include <functional>

#include "core/scenes/SceneController.h"

namespace features::progression::BoosterInventoryV2 {

class SplashScreenLayer : public core::scenes::SceneController {
public:
    // Replaces the closing action of every splash layer.
    static void AddClosedEventListener(std::function<void()> action);
    void OnTapLetsGo() { CloseScene(); }

protected:
    void Initialize(const foundation::SceneParameter&) override {}
    void OnRequestCloseScene() override;

private:
    static std::function<void()>& OnClosedEvent();
};

}  // namespace features::progression::BoosterInventoryV2
