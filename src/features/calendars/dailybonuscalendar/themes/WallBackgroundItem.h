#pragma once
// Egypt::WallBackgroundItem: a wall with sliding doors between the Egypt rooms (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt); a new day closes its doors at once.
// The four door operations are for bindings in the content.
//
// Rules: main thread only.

#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/themes/SlidingDoors.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

class WallBackgroundItem : public ParallaxSnapBackgroundItem {
public:
    // --- Set in the scene
    SlidingDoors doors;

    void ItemChanged(BaseDayPrefab* newItem, bool isCenter) override;
    void OpenImmediately() { doors.Place(true); }
    void CloseImmediately() { doors.Place(false); }
    void OpenDoor() { doors.Slide(true); }
    void CloseDoor() { doors.Slide(false); }
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
