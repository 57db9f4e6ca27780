/*
 * Connects the lobby tile to the running event, whose theme picks the picture and whose last game
 * a tap starts.
 */
#include "features/competitions/slotrace/LobbyTeaser.h"

#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "ui/RemoteImage.h"

namespace features::competitions::SlotRace {

std::string LobbyTeaser::ImageUrl(const std::string& theme) {
    return "events/slot-race-helmets/" + theme + "/lobbyteaser/lobbyteaser_en.png";
}

void LobbyTeaser::Awake() {
    CountDownTeaser::Awake();
    auto* event = Event::Instance();
    // An empty theme would leave an empty folder in the path, so nothing is requested then.
    if (event && image && !event->Theme().empty()) {
        image->LoadUrl(ImageUrl(event->Theme())).Forget(Event::LogTag);
    }
}

void LobbyTeaser::Clicked() {
    if (auto* event = Event::Instance()) {
        event->PlayLastGame();
    }
}

}  // namespace features::competitions::SlotRace
