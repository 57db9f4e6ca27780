#pragma once
// The log channel of the suitcase banker game's lines ("[richspoils] ..."), registered with the
// event.

#include <string_view>

namespace features::minigames::RichSpoils {

inline constexpr std::string_view LogChannelName = "richspoils";

}  // namespace features::minigames::RichSpoils
