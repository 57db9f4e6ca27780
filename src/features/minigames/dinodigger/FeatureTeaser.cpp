/*
 * Looks up the event and the scene anew at each tap instead of keeping pointers, so a tap does
 * nothing when one it needs is absent.
 */
#include "features/minigames/dinodigger/FeatureTeaser.h"

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"

namespace features::minigames::DinoDigger {

void FeatureTeaser::ClickedInLobbyScene() {
    if (auto* event = Event::Instance()) {
        event->OpenInfoLayer();
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    // Without a running scenes manager play is null, so one test covers both lookups.
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

}  // namespace features::minigames::DinoDigger
