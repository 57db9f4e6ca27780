#pragma once
// The log channel of the personal rudevav's leaderboard (registered by its registration).

#include <string_view>

namespace features::leagues::MyRudevavLeague {

inline constexpr std::string_view LogChannelName = "myrudevavleague";

}  // namespace features::leagues::MyRudevavLeague
