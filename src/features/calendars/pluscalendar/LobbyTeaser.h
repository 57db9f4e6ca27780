#pragma once
// LobbyTeaser: the plus calendar's pass advertisement in the lobby (namespace
// features::calendars::PlusCalendar); a tap opens the pass scene. The event offers it only
// while no pass is held.
//
// Rules: main thread only.

#include "ui/teasers/DefaultTeaser.h"

namespace features::calendars::PlusCalendar {

class LobbyTeaser : public ui::DefaultTeaser {
public:
    void OnTeaserTap();

protected:
    void Clicked() override { OnTeaserTap(); }
};

}  // namespace features::calendars::PlusCalendar
