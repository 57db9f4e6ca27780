#pragma once
// The log channel of the achievements' lines ("[achievements] ..."), registered with the
// feature.

#include <string_view>

namespace features::profile::Achievements {

inline constexpr std::string_view LogChannelName = "achievements";

}  // namespace features::profile::Achievements
