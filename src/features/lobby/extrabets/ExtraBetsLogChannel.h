#pragma once
// The log channel of the feature's lines ("[extra-bets] ..."), registered with the feature.

#include <string_view>

namespace features::lobby::ExtraBets {

inline constexpr std::string_view LogChannelName = "extra-bets";

}  // namespace features::lobby::ExtraBets
