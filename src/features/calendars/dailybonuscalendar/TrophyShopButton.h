#pragma once
// TrophyShopButton: opens the trophy shop from the calendar screens (namespace
// features::calendars::DailyBonusCalendar).
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace features::calendars::DailyBonusCalendar {

class TrophyShopButton : public platform::engine::Component {
public:
    void OpenTrophyShop();
};

}  // namespace features::calendars::DailyBonusCalendar
