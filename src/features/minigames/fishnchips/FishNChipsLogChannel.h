#pragma once
// The log channel of the fishing event's lines ("[fishnchips] ..."), registered with the event.

#include <string_view>

namespace features::minigames::FishNChips {

inline constexpr std::string_view LogChannelName = "fishnchips";

}  // namespace features::minigames::FishNChips
