#pragma once
// The log channel of both daily login bonuses' lines ("[dailybonus] ..."). The second version's
// registration registers it.

#include <string_view>

namespace features::bonuses {

inline constexpr std::string_view DailyBonusLogChannel = "dailybonus";

}  // namespace features::bonuses
