#pragma once
// The log channel of the league's lines ("[league] ..."), registered with the feature.

#include <string_view>

namespace features::leagues::League {

inline constexpr std::string_view LogChannelName = "league";

}  // namespace features::leagues::League
