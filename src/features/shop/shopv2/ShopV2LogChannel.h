#pragma once
// The shop's log channel.

#include <string_view>

namespace features::shop::ShopV2 {

inline constexpr std::string_view LogChannelName = "Shop";

}  // namespace features::shop::ShopV2
