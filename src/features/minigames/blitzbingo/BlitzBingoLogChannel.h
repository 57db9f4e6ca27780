#pragma once
// The log channel of the bingo event's lines ("[event_blitzbingo] ..."), registered with the
// event.

#include <string_view>

namespace features::minigames::BlitzBingo {

inline constexpr std::string_view LogTag = "event_blitzbingo";

}  // namespace features::minigames::BlitzBingo
