#pragma once
// The log channel of the digging game's lines ("[dino-digger] ..."), registered with the event;
// its socket logs under the same tag.

#include <string_view>

namespace features::minigames::DinoDigger {

inline constexpr std::string_view LogChannelName = "dino-digger";

}  // namespace features::minigames::DinoDigger
