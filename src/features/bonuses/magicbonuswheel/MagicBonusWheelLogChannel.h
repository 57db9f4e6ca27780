#pragma once
// The log channel of the magic bonus wheel's lines ("[magicwheel] ..."), registered with the
// feature.

#include <string_view>

namespace features::bonuses::MagicBonusWheel {

inline constexpr std::string_view LogChannelName = "magicwheel";

}  // namespace features::bonuses::MagicBonusWheel
