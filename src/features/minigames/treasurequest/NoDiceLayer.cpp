/*
 * Plays the first track when the popup opens and, on a tap, goes on to the buy popup; without an
 * event it just closes.
 */
#include "features/minigames/treasurequest/NoDiceLayer.h"

#include "features/minigames/treasurequest/PopupSounds.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"

namespace features::minigames::TreasureQuest {

void NoDiceLayer::Initialize(const core::scenes::SceneParameter&) {
    PlayTrackAt(jukebox, 0);
}

void NoDiceLayer::GoToShop() {
    if (auto* event = Event::Instance()) {
        event->OpenBuyDiceLayer();
    }
    CloseScene();
}

}  // namespace features::minigames::TreasureQuest
