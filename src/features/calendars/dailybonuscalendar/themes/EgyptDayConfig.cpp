/*
 * Holds the per-day layout entries and finds them by day number. Label numbers entries by
 * position, overwriting any day and name already there: three entries become days 0, 1 and 2.
 */
#include "features/calendars/dailybonuscalendar/themes/EgyptDayConfig.h"

#include <algorithm>

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

void EgyptDayConfig::Label() {
    for (std::size_t i = 0; i < dayConfig.size(); ++i) {
        dayConfig[i].day = static_cast<int>(i);
        dayConfig[i].name = "Day " + std::to_string(i);
    }
}

// The result points into dayConfig, so changing that vector can invalidate it.
const EgyptDayConfigInspectorWrapper* EgyptDayConfig::Find(int day) const {
    const auto found = std::find_if(dayConfig.begin(), dayConfig.end(),
                                    [day](const auto& entry) { return entry.day == day; });
    return found == dayConfig.end() ? nullptr : &*found;
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
