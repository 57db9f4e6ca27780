#pragma once
// SpinBotHelpScene: the popup "spinbot/scenes/SpinBotHelpScene" (namespace
// features::lobby::SpinBot). Its texts and pictures are content; the controller only lets the
// scene manager open and close it.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::lobby::SpinBot {

class SpinBotHelpScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::lobby::SpinBot
