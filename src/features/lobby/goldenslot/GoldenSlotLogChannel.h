#pragma once
// The log channel of the feature's lines ("[GoldenSlot] ..."), registered with the feature.

#include <string_view>

namespace features::lobby::GoldenSlot {

inline constexpr std::string_view LogChannelName = "GoldenSlot";

}  // namespace features::lobby::GoldenSlot
