/*
 * Hands a tap on the feature bar entry to the live event or the play scene, and ignores it when
 * one it needs is missing.
 */
#include "features/competitions/slotrace/FeatureTeaser.h"

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"

namespace features::competitions::SlotRace {

void FeatureTeaser::ClickedInLobbyScene() {
    if (auto* event = Event::Instance()) {
        event->PlayLastGame();
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    // ShowGameTeaser is given the dereferenced event, so the event has to be checked as well as
    // the scene.
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

}  // namespace features::competitions::SlotRace
