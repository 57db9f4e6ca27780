#include "features/competitions/derby/HelpScene.h"

#include "core/scenes/ScenesManager.h"
#include "features/competitions/derby/DerbyEvent.h"

namespace features::competitions::Derby {

void HelpScene::OnTapPlayNow() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (event && scenes) {
        if (scenes->IsLobbySceneActive()) {
            event->PlayLastGame();
        } else {
            event->ShowGameTeaserInPlayScene();
        }
    }
    // Without history: going back would reopen the feature bar over the game.
    CloseSceneWithoutHistory();
}

}  // namespace features::competitions::Derby
