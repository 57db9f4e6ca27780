#pragma once
// The start countdown of a competition game (namespace
// features::competitions::Competition2Shared::Countdown), shared by every competition service,
// the duel's too. A game message names its start; a start less than GamePrepareDelay seconds
// away is reported at once with the seconds left, a later one by a delayed action on the app's
// root object, GamePrepareDelay seconds before it. The action's id is one for all services: a
// newer countdown replaces a pending one, whichever service scheduled it.
//
//   Countdown::Schedule(LogTag(), startMs, [alive = _weak.GetRef()](int seconds) {
//       if (auto* self = alive.Get(); self && self->GamePreparing) self->GamePreparing(seconds);
//   });
//
// The report holds its service weakly (the caller's Ref), so a service that is gone or reset
// raises nothing. The seconds are rounded to the nearest whole number, halves to even.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform::engine {
class Component;
}

namespace features::competitions::Competition2Shared::Countdown {

inline constexpr std::string_view ActionId = "competition2_countdown";
// Seconds before the start at which a far countdown is reported.
inline constexpr int GamePrepareDelay = 4000;

// The host of the delayed action. Empty (the default): the first component of the running data
// manager's parent, the app's root object; none there: a far countdown is dropped with a
// warning.
void SetHost(std::function<platform::engine::Component*()> host);

// Step "countdown" of a game message: the start as the whole number of milliseconds of its
// Start text, against DataManager's server time. A start not in the future does nothing.
void Schedule(std::string_view logTag, std::int64_t startMilliseconds,
              std::function<void(int seconds)> report);

}  // namespace features::competitions::Competition2Shared::Countdown
