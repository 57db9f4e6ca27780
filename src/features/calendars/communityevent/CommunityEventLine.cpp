/*
 * Builds a one-line summary of the community event and writes it only when the text has changed.
 * Update() passes the current event to Text(), which reads the controller and puts the line
 * together from the helpers above it. An empty text stands for no data and is not written.
 */
#include "features/calendars/communityevent/CommunityEventLine.h"

#include <cstdio>

#include "features/calendars/communityevent/CommunityEventEvent.h"

namespace features::calendars::CommunityEvent {

namespace {

// Digits in groups of three with a blank between them: 1 250.
std::string Grouped(std::int64_t n) {
    // The sign is taken off so that only digits are counted, and put back at the end: -1250
    // becomes "-1 250".
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes before a digit when the digits left are a multiple of three: in 1250 that
        // is at i = 1, with three left. The test for i > 0 keeps 100000 from starting with a
        // blank.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ' ';
        }
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string StageName(std::int32_t stage) {
    switch (stage) {
        case 1:
            return "bronze reached";
        case 2:
            return "silver reached";
        case 3:
            return "gold reached";
        default:
            return "no stage reached";
    }
}

std::string EndsIn(std::chrono::seconds left) {
    const auto seconds = left.count();
    if (seconds <= 0) {
        return "event over";
    }
    char clock[16];
    // 93784 seconds give 1 day, 2 hours and 3 minutes, "ends in 1 d 02:03". Seconds are left out,
    // so the countdown changes the text only once a minute.
    std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(seconds % 86400 / 3600),
                  static_cast<int>(seconds % 3600 / 60));
    return "ends in " + std::to_string(seconds / 86400) + " d " + clock;
}

}  // namespace

std::string CommunityEventLine::Text(const Event& event) {
    const auto& controller = event.DataController();
    if (!controller || !controller->GetData() || !controller->GetData()->EventData) {
        return {};
    }
    const auto& data = *controller->GetData()->EventData;
    const auto* milestone = controller->GetMilestoneByMilestoneId(data.ActiveMilestone);
    return "Community event: " + Grouped(data.AmountReached) + "/" +
           Grouped(milestone ? milestone->UnlockAmount : 0) + " | milestone " +
           std::to_string(data.ActiveMilestone) + " " + StageName(data.UserRewardStage) +
           " | paid in " + std::to_string(controller->GetPaidIn()) + " | " +
           EndsIn(event.TimeUntilEnd());
}

void CommunityEventLine::Update() {
    auto* event = Event::Instance();
    const std::string text = event ? Text(*event) : std::string();
    // An empty text leaves _last alone, so a summary that comes back unchanged after a gap is not
    // written twice.
    if (text.empty() || text == _last) {
        return;
    }
    _last = text;
    WriteLine(text);
}

}  // namespace features::calendars::CommunityEvent
