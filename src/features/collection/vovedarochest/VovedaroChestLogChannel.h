#pragma once
// The log channel of the task chest's lines ("[fortunachest] ..."), registered with the feature.

#include <string_view>

namespace features::collection::VovedaroChest {

inline constexpr std::string_view LogChannelName = "fortunachest";

}  // namespace features::collection::VovedaroChest
