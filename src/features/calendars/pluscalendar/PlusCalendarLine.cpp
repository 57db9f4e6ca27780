/*
 * Condenses the event's held calendar into one line of text and writes it only when it differs
 * from the last one written. Update fetches the event and the server time, Text builds the summary
 * without changing anything, and _last carries the comparison from call to call.
 */
#include "features/calendars/pluscalendar/PlusCalendarLine.h"

#include <algorithm>
#include <cstdio>

#include "features/calendars/pluscalendar/PlusCalendarEvent.h"

namespace features::calendars::PlusCalendar {

namespace {

std::string EndsIn(std::int64_t seconds) {
    // Exactly 0 still counts as running and gives "0 d 00:00". For 93784 s the result is "ends in
    // 1 d 02:03"; the leftover 4 s are dropped, so the clock alone changes the text no more than
    // once a minute.
    if (seconds < 0) {
        return "season over";
    }
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(seconds % 86400 / 3600),
                  static_cast<int>(seconds % 3600 / 60));
    return "ends in " + std::to_string(seconds / 86400) + " d " + clock;
}

}  // namespace

std::string PlusCalendarLine::Text(const Event& event, std::int64_t serverNow) {
    const auto& data = event.Data();
    if (!data) {
        return {};
    }
    const auto* stage = event.GetCurrentStage();
    const std::string running = stage ? "stage " + std::to_string(stage->Number) + " of " +
                                            std::to_string(data->Stages.size()) + " " +
                                            std::string(Network::StatusText(stage->Status)) + " " +
                                            std::to_string(std::clamp(stage->ProgressInt, 0, 100)) +
                                            "%"
                                      : std::string("no stage running");
    const auto collectable =
        std::count_if(data->Stages.begin(), data->Stages.end(),
                      [&](const Network::Stage& s) { return s.Collectable(data->PlusEnabled); });
    return "Plus calendar: " + running + " | " + std::to_string(collectable) +
           " collectable | pass " + (data->PlusEnabled ? "yes" : "no") + " | " +
           EndsIn(data->ExpireLastGoal - serverNow);
}

void PlusCalendarLine::Update() {
    auto* event = Event::Instance();
    const std::string text = event ? Text(*event, Network::ServerNow()) : std::string();
    // An empty text leaves _last as it was, so the same summary coming back after a gap is not
    // written twice.
    if (text.empty() || text == _last) {
        return;
    }
    _last = text;
    WriteLine(text);
}

}  // namespace features::calendars::PlusCalendar
