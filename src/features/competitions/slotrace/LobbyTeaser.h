#pragma once
// SlotRace::LobbyTeaser: the lobby's tile of the slot race with the time left (namespace
// features::competitions::SlotRace). When it wakes with a theme it loads
// "events/slot-race-helmets/<theme>/lobbyteaser/lobbyteaser_en.png"; a tap closes the feature
// bar and starts the last played game with the event.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Ref.h"
#include "ui/teasers/CountDownTeaser.h"

namespace ui {
class RemoteImage;
}

namespace features::competitions::SlotRace {

class LobbyTeaser : public ui::CountDownTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RemoteImage> image;

    static std::string ImageUrl(const std::string& theme);

protected:
    void Awake() override;
    void Clicked() override;
};

}  // namespace features::competitions::SlotRace
