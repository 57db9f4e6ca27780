#pragma once
// Egypt::DayIndexBackgroundItem: the day number above an Egypt room (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt): shown only with a day, as Day + 1;
// the centre one idles once the strip comes to rest.
//
// Rules: main thread only.

#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"

namespace features::calendars::DailyBonusCalendar {
class DayIndexer;
}

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

class DayIndexBackgroundItem : public ParallaxSnapBackgroundItem {
public:
    // --- Set in the scene
    DayIndexer* dayIndexer = nullptr;

    void ItemChanged(BaseDayPrefab* newItem, bool isCenter) override;
    void SnappedComplete() override;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
