#pragma once
// The log channel of the win-target ladder's lines ("[chipolymp] ..."), registered with the
// event.

#include <string_view>

namespace features::leagues::ChipOlymp {

inline constexpr std::string_view LogChannelName = "chipolymp";

}  // namespace features::leagues::ChipOlymp
