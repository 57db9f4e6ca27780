/*
 * Handles taps by scene: the lobby case borrows LobbyTeaser's static starter, and the play-scene
 * case does nothing without a running event.
 */
#include "features/competitions/diamondbash/FeatureTeaser.h"

#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/LobbyTeaser.h"

namespace features::competitions::DiamondBash {

void FeatureTeaser::ClickedInLobbyScene() {
    LobbyTeaser::PlayLastGame();
}

void FeatureTeaser::ClickedInPlayScene() {
    if (auto* event = Event::Instance()) {
        event->OpenInfoScene();
    }
}

}  // namespace features::competitions::DiamondBash
