#pragma once
// The log channel of the feature's lines ("[JokerRudevav] ..."), registered with the feature.

#include <string_view>

namespace features::lobby::JokerRudevav {

inline constexpr std::string_view LogChannelName = "JokerRudevav";

}  // namespace features::lobby::JokerRudevav
