#pragma once
// The log channel of the Christmas gift's lines ("[xmasgift] ..."), registered with the event.

#include <string_view>

namespace features::minigames::XMasGift {

inline constexpr std::string_view LogChannelName = "xmasgift";

}  // namespace features::minigames::XMasGift
