#pragma once
// The log channel of the feature's lines ("[RudevavWheel] ..."), registered with the feature.

#include <string_view>

namespace features::lobby::RudevavWheel {

inline constexpr std::string_view LogChannelName = "RudevavWheel";

}  // namespace features::lobby::RudevavWheel
