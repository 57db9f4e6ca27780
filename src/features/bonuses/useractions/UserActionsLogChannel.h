#pragma once
// The log channel of the user-actions event's lines ("[useractions] ..."), registered with the
// event.

#include <string_view>

namespace features::bonuses::UserActions {

inline constexpr std::string_view LogChannelName = "useractions";

}  // namespace features::bonuses::UserActions
