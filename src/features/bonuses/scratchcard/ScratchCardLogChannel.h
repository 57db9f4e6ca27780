#pragma once
// The log channel of the scratch card's lines ("[match3] ..."), registered with the feature.

#include <string_view>

namespace features::bonuses::ThreeLuckySymbols {

inline constexpr std::string_view LogChannelName = "match3";

}  // namespace features::bonuses::ThreeLuckySymbols
