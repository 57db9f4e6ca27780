/*
 * Turns the two answers of the popup into one message for the running wheel scene and then closes
 * itself; without a running scene manager it just closes.
 */
#include "features/leagues/myrudevav/WarningScene.h"

#include "core/scenes/ScenesManager.h"
#include "features/leagues/myrudevav/WheelScene.h"

namespace features::leagues::MyRudevav {

void WarningScene::Yes() {
    Answer(true);
}

void WarningScene::No() {
    Answer(false);
}

void WarningScene::Answer(bool spin) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->SendMessage<WheelScene>(core::scenes::SceneParameter("spin", spin));
    }
    CloseScene();
}

}  // namespace features::leagues::MyRudevav
