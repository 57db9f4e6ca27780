#pragma once
// The log channel of the Christmas lottery's lines ("[xmaslottery] ..."), registered with the
// event.

#include <string_view>

namespace features::minigames::XmasLottery {

inline constexpr std::string_view LogChannelName = "xmaslottery";

}  // namespace features::minigames::XmasLottery
