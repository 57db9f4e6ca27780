#pragma once
// The log channel of the feature's lines ("[spinbot] ..."), registered with the feature.

#include <string_view>

namespace features::lobby::SpinBot {

inline constexpr std::string_view LogChannelName = "spinbot";

}  // namespace features::lobby::SpinBot
