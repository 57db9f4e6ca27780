#pragma once
// The log channel of the dice board's lines ("[treasurequest] ..."), registered with the event.

#include <string_view>

namespace features::minigames::TreasureQuest {

inline constexpr std::string_view LogChannelName = "treasurequest";

}  // namespace features::minigames::TreasureQuest
