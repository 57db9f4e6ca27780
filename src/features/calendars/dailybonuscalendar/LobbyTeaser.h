#pragma once
// LobbyTeaser: the lobby's Plus teaser of the calendar (namespace
// features::calendars::DailyBonusCalendar); a tap opens the Plus offer.
//
// Rules: main thread only.

#include "ui/teasers/DefaultTeaser.h"

namespace features::calendars::DailyBonusCalendar {

class LobbyTeaser : public ui::DefaultTeaser {
protected:
    void Clicked() override;
};

}  // namespace features::calendars::DailyBonusCalendar
