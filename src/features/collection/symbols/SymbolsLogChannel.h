#pragma once
// The log channel of the card album's lines ("[symbols] ..."), registered with the feature.

#include <string_view>

namespace features::collection::Symbols {

inline constexpr std::string_view LogChannelName = "symbols";

}  // namespace features::collection::Symbols
