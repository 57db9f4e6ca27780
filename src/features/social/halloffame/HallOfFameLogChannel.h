#pragma once
// The log channel of the hall of fame's lines ("[halloffame] ..."), registered with the feature.

#include <string_view>

namespace features::social::HallOfFame {

inline constexpr std::string_view LogChannelName = "halloffame";

}  // namespace features::social::HallOfFame
