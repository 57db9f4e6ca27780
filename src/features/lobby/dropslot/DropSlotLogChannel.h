#pragma once
// The log channel of the feature's lines ("[dropSlot] ..."), registered with the feature.

#include <string_view>

namespace features::lobby::DropSlot {

inline constexpr std::string_view LogChannelName = "dropSlot";

}  // namespace features::lobby::DropSlot
