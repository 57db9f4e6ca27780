#pragma once
// The log channel of the high-roller status ("[highroller] ..."), registered with the feature.

#include <string_view>

namespace features::competitions::Highroller {

inline constexpr std::string_view LogChannelName = "highroller";

}  // namespace features::competitions::Highroller
