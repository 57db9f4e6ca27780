/*
 * Keeps one closing action for the whole class in a function-local static and runs it before the
 * base class handles the close request.
 */
#include "features/progression/boosterinventory/SplashScreenLayer.h"

#include <utility>

namespace features::progression::BoosterInventoryV2 {

std::function<void()>& SplashScreenLayer::OnClosedEvent() {
    static std::function<void()> action;
    return action;
}

void SplashScreenLayer::AddClosedEventListener(std::function<void()> action) {
    OnClosedEvent() = std::move(action);
}

void SplashScreenLayer::OnRequestCloseScene() {
    if (IsClosing()) {
        return;
    }
    // Runs a copy, so the action may itself register a new one while it runs.
    if (const auto action = OnClosedEvent()) {
        action();
    }
    SceneController::OnRequestCloseScene();
}

}  // namespace features::progression::BoosterInventoryV2
