/*
 * Builds a one-line summary of the calendar from the event's data and hands it to WriteLine when
 * it differs from the last one written. Update polls: it asks Text for the current summary and
 * compares it with _last, so no change notification is needed.
 */
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLine.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"

namespace features::calendars::DailyBonusCalendar {

// Returns an empty string without data, which Update takes as nothing to write.
std::string DailyBonusCalendarLine::Text(const Event& event) {
    const auto& data = event.Data();
    if (!data) {
        return {};
    }
    const auto& doors = data->Calendar.Rewards;
    const auto bought = std::count_if(doors.begin(), doors.end(),
                                      [](const DataResponse::DayConfig& d) { return d.Bought; });
    // Counted against the server time, so the summary can change as time passes, with no new
    // answer.
    const int ready = TalentsFactoryHelper::TrophiesCollectable(
        *data, core::data::DataManager::CurrentServerTime());
    return "Daily bonus calendar: " + event.Variant().value_or("(no theme)") + " | doors " +
           std::to_string(bought) + " of " + std::to_string(doors.size()) + " bought | currency " +
           std::to_string(data->Collectables.Amount) + " | plus " +
           (data->Plus.Bought ? "yes" : "no") + " | factory " + std::to_string(ready) + " ready";
}

void DailyBonusCalendarLine::Update() {
    auto* event = Event::Instance();
    const std::string text = event ? Text(*event) : std::string();
    // _last survives a spell without data, so the same summary coming back is not written twice.
    if (text.empty() || text == _last) {
        return;
    }
    _last = text;
    WriteLine(text);
}

}  // namespace features::calendars::DailyBonusCalendar
