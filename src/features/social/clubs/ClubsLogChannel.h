#pragma once
// The log channel of the clubs' lines ("[clubs] ..."), registered with the feature.

#include <string_view>

namespace features::social::Clubs {

inline constexpr std::string_view LogChannelName = "clubs";

}  // namespace features::social::Clubs
