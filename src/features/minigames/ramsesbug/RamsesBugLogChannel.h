#pragma once
// The log channel of the wall event's lines ("[ramsesbug] ..."), registered with the event.

#include <string_view>

namespace features::minigames::RamsesBug {

inline constexpr std::string_view LogChannelName = "ramsesbug";

}  // namespace features::minigames::RamsesBug
