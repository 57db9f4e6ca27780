/*
 * Turns two time-of-day texts and two clocks into one dated window. ParseTimeOfDay checks each
 * text, then Evaluate dates the start by the device's day and tests it against the server's time.
 */
#include "features/competitions/highrollerduel/DuelWindow.h"

#include <charconv>

namespace features::competitions::HighrollerDuel {

namespace {

int NumberOrZero(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a", an empty text and an overflowing one all give 0. A
    // minus sign is read, so "-5" reaches the range check and is refused there.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::optional<std::chrono::minutes> DuelWindow::ParseTimeOfDay(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const int hour = NumberOrZero(text.substr(0, colon));
    const int minute = NumberOrZero(text.substr(colon + 1));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        return std::nullopt;
    }
    return std::chrono::hours(hour) + std::chrono::minutes(minute);
}

DuelWindow DuelWindow::Evaluate(std::optional<std::string_view> startText,
                                std::optional<std::string_view> endText,
                                std::chrono::local_seconds deviceNow,
                                std::chrono::local_seconds serverNow) {
    using namespace std::chrono;
    DuelWindow window;
    const auto startOfDay = startText ? ParseTimeOfDay(*startText) : std::nullopt;
    const auto endOfDay = endText ? ParseTimeOfDay(*endText) : std::nullopt;
    if (!startOfDay || !endOfDay) {
        return window;
    }
    const local_seconds today = floor<days>(deviceNow);
    // From 22:00 to 02:00 is 2 + 24 - 22 = 4 hours; equal times give a full 24 hours.
    const auto length =
        *endOfDay > *startOfDay ? *endOfDay - *startOfDay : *endOfDay + days(1) - *startOfDay;
    const auto isOpen = [&](local_seconds start) {
        return serverNow > start && serverNow < start + length;
    };
    local_seconds start = today + *startOfDay;
    // At 01:00 today's 22:00 start is still ahead, but yesterday's window runs until 02:00, so the
    // start moves back a day. When neither is open, today's window is reported as closed.
    if (!isOpen(start) && *endOfDay <= *startOfDay && isOpen(start - days(1))) {
        start -= days(1);
    }
    window.start = start;
    window.end = start + length;
    window.open = isOpen(start);
    return window;
}

}  // namespace features::competitions::HighrollerDuel
