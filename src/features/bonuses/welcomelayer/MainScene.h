#pragma once
// MainScene: the controller of the welcome layer's overlay (namespace
// features::bonuses::WelcomeLayer). It does nothing of its own: the pages are the scene's
// WelcomeScene.

#include "core/scenes/SceneController.h"

namespace features::bonuses::WelcomeLayer {

class MainScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::bonuses::WelcomeLayer
