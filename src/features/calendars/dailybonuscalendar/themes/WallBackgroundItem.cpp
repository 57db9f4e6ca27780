/*
 * Lets the base class take the new day first, then places the doors shut without a slide.
 */
#include "features/calendars/dailybonuscalendar/themes/WallBackgroundItem.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

void WallBackgroundItem::ItemChanged(BaseDayPrefab* newItem, bool isCenter) {
    ParallaxSnapBackgroundItem::ItemChanged(newItem, isCenter);
    CloseImmediately();
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
