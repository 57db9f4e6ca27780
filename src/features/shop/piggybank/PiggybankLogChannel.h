#pragma once
// The log channel of the piggy bank's lines ("[piggybank] ..."), registered with the feature.

#include <string_view>

namespace features::shop::Piggybank {

inline constexpr std::string_view LogChannelName = "piggybank";

}  // namespace features::shop::Piggybank
