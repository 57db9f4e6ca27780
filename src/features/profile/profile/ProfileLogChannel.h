#pragma once
// The log channel of the newer profile's lines ("[profile] ..."), registered with the feature.

#include <string_view>

namespace features::profile::ProfileV2 {

inline constexpr std::string_view LogChannelName = "profile";

}  // namespace features::profile::ProfileV2
