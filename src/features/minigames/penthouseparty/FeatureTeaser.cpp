/*
 * Routes taps by scene: the lobby opens the info layer, the play scene gets the running event.
 */
#include "features/minigames/penthouseparty/FeatureTeaser.h"

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"

namespace features::minigames::PenthouseParty {

void FeatureTeaser::ClickedInLobbyScene() {
    Event::ShowInfoLayer();
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    // Without an event or a play scene the tap does nothing.
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

}  // namespace features::minigames::PenthouseParty
