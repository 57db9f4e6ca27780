#pragma once
// The log channel of the feature's lines ("[JumboRudevav] ..."), registered with the feature.

#include <string_view>

namespace features::lobby::JumboRudevav {

inline constexpr std::string_view LogChannelName = "JumboRudevav";

}  // namespace features::lobby::JumboRudevav
