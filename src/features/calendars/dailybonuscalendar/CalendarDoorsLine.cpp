/*
 * Condenses the event's calendar data into one text line and writes it when it differs from the
 * line written last. Update is the entry point: it waits for a built DaysManager and an event with
 * data, then compares the result of Text with _last. Text sorts the doors into bought and locked
 * lists and lets Ranges shorten them; a door in neither state appears in neither list.
 */
#include "features/calendars/dailybonuscalendar/CalendarDoorsLine.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"

namespace features::calendars::DailyBonusCalendar {

std::string CalendarDoorsLine::Ranges(const std::vector<int>& numbers) {
    if (numbers.empty()) {
        return "none";
    }
    std::string text;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i;
        // Extends end while the next number follows directly. For 1,2,3,4,7 the first pass runs
        // from index 0 to 3 and gives "1-4", the second gives "7". A repeated number ends a run,
        // so 2,2 gives "2,2".
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) {
            ++end;
        }
        text += (text.empty() ? "" : ",") + std::to_string(numbers[i]);
        if (end > i) {
            text += "-" + std::to_string(numbers[end]);
        }
        i = end + 1;
    }
    return text;
}

std::string CalendarDoorsLine::Text(const DataResponse::Data& data) {
    using State = DataResponse::DayConfig::RewardState;
    std::vector<int> bought;
    std::vector<int> locked;
    for (const auto& door : data.Calendar.Rewards) {
        if (door.Status() == State::Purchased) {
            bought.push_back(door.Day + 1);
        } else if (door.Status() == State::Locked) {
            locked.push_back(door.Day + 1);
        }
    }
    return "Calendar: today door " + std::to_string(data.Calendar.CurrentDay + 1) + " | bought " +
           Ranges(bought) + " | locked " + Ranges(locked) + " | currency " +
           std::to_string(data.Collectables.Amount);
}

void CalendarDoorsLine::Update() {
    auto* manager = DaysManager::Current();
    auto* event = Event::Instance();
    if (!manager || !manager->IsBuilt() || !event || !event->Data()) {
        return;
    }
    const std::string text = Text(*event->Data());
    if (text == _last) {
        return;
    }
    _last = text;
    WriteLine(text);
}

}  // namespace features::calendars::DailyBonusCalendar
