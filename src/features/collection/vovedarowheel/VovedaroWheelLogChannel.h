#pragma once
// The log channel of the fortune wheel's lines ("[vovedaro-wheel] ..."), registered with the
// feature.

#include <string_view>

namespace features::collection::VovedaroWheel {

inline constexpr std::string_view LogChannelName = "vovedaro-wheel";

}  // namespace features::collection::VovedaroWheel
