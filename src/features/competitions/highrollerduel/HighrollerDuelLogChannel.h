#pragma once
// The log channel of the high-roller duel ("[event_duel] ..."), also its service's tag.

#include <string_view>

namespace features::competitions::HighrollerDuel {

inline constexpr std::string_view LogChannelName = "event_duel";

}  // namespace features::competitions::HighrollerDuel
