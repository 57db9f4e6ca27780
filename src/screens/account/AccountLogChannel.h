#pragma once
// The log channel of the account deletion.

#include <string_view>

namespace screens::account {

inline constexpr std::string_view LogChannelName = "nob";

}  // namespace screens::account
