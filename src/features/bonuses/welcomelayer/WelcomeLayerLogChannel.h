#pragma once
// The log channel of the welcome layer's lines ("[welcomelayer] ..."), registered with the
// feature.

#include <string_view>

namespace features::bonuses::WelcomeLayer {

inline constexpr std::string_view LogChannelName = "welcomelayer";

}  // namespace features::bonuses::WelcomeLayer
