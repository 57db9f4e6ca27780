#pragma once
// The log channel of the football event's lines ("[worldcup] ..."), registered with the event.

#include <string_view>

namespace features::minigames::Worldcup {

inline constexpr std::string_view LogChannelName = "worldcup";

}  // namespace features::minigames::Worldcup
