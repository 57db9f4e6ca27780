#pragma once
// The log channel of the special spins' lines ("[specialspins] ..."), registered with the
// feature.

#include <string_view>

namespace features::progression::SpecialSpins {

inline constexpr std::string_view LogChannelName = "specialspins";

}  // namespace features::progression::SpecialSpins
