#pragma once
// DuelWindow: the daily window of the high-roller duel (namespace
// features::competitions::HighrollerDuel), from the configuration's "start_interval" and
// "end_interval" ("18:00"). The times are laid on the device's calendar day and compared with
// the server-corrected clock. An end at or before its start lies on the next day; a window that
// passes midnight is also checked as the one that began yesterday. The duel is open strictly
// between start and end.
//
//   auto window = DuelWindow::Evaluate("18:00", "22:00", deviceNow, serverNow);
//   if (window.open) ...
//
// An hour or minute that is no number counts as 0 ("ab:30" is 00:30). A missing text, one
// without a colon, or a time outside the clock is malformed: no window, closed.
//
// Rules: pure functions.

#include <chrono>
#include <optional>
#include <string_view>

namespace features::competitions::HighrollerDuel {

struct DuelWindow {
    std::optional<std::chrono::local_seconds> start;
    std::optional<std::chrono::local_seconds> end;
    bool open = false;

    // Minutes after midnight; none for a malformed text.
    static std::optional<std::chrono::minutes> ParseTimeOfDay(std::string_view text);
    static DuelWindow Evaluate(std::optional<std::string_view> startText,
                               std::optional<std::string_view> endText,
                               std::chrono::local_seconds deviceNow,
                               std::chrono::local_seconds serverNow);
};

}  // namespace features::competitions::HighrollerDuel
