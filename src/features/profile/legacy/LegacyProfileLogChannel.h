#pragma once
// The older profile overlay's log channel.

#include <string_view>

namespace features::profile::Profile {

inline constexpr std::string_view LogChannelName = "profile-legacy";

}  // namespace features::profile::Profile
