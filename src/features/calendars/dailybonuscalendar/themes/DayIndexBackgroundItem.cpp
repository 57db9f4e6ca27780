/*
 * Drives the day number of a background piece. Each item change sets the number and stops the idle
 * animation; only the centre piece starts it again, once snapping completes.
 */
#include "features/calendars/dailybonuscalendar/themes/DayIndexBackgroundItem.h"

#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"
#include "features/calendars/dailybonuscalendar/DayIndexer.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

void DayIndexBackgroundItem::ItemChanged(BaseDayPrefab* newItem, bool isCenter) {
    ParallaxSnapBackgroundItem::ItemChanged(newItem, isCenter);
    if (!dayIndexer) {
        return;
    }
    const bool hasDay = newItem && newItem->Data();
    dayIndexer->GetObject().SetActive(hasDay);
    // Day counts from zero, so Day 0 shows as 1. Without a day the index is set to 0 on the hidden
    // object.
    dayIndexer->SetIndex(hasDay ? newItem->Data()->Day + 1 : 0);
    dayIndexer->StopIdle();
}

void DayIndexBackgroundItem::SnappedComplete() {
    if (IsCenterItem() && dayIndexer) {
        dayIndexer->StartIdle();
    }
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
