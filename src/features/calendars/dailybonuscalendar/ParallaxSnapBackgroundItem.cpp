/*
 * Keeps the door and the centre flag for Item() and IsCenterItem(); a null door replaces the
 * former one with an empty Ref.
 */
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"

#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"

namespace features::calendars::DailyBonusCalendar {

void ParallaxSnapBackgroundItem::ItemChanged(BaseDayPrefab* newItem, bool isCenter) {
    _item = newItem ? platform::engine::Ref<BaseDayPrefab>(newItem)
                    : platform::engine::Ref<BaseDayPrefab>();
    _isCenter = isCenter;
}

}  // namespace features::calendars::DailyBonusCalendar
