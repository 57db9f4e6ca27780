#pragma once
// The log channel of the penthouse challenge's lines ("[penthouse-party] ..."), registered with
// the event.

#include <string_view>

namespace features::minigames::PenthouseParty {

inline constexpr std::string_view LogTag = "penthouse-party";

}  // namespace features::minigames::PenthouseParty
