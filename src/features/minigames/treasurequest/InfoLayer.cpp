/*
 * Plays the popup's first track on Start and, on a tap, asks for fresh game info before the game
 * scene opens.
 */
#include "features/minigames/treasurequest/InfoLayer.h"

#include "features/minigames/treasurequest/PopupSounds.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "platform/engine/Ref.h"

namespace features::minigames::TreasureQuest {

void InfoLayer::Start() {
    PlayTrackAt(jukebox, 0);
}

void InfoLayer::OnTapPlayNow() {
    if (auto* event = Event::Instance()) {
        const platform::engine::Ref<Event> target(event);
        event->SendGetGameInfoRequest([target] {
            if (auto* alive = target.Get()) {
                alive->OpenGameScene();
            }
        });
    }
    // Closing without waiting works because the callback holds only the event, not this layer.
    CloseScene();
}

}  // namespace features::minigames::TreasureQuest
