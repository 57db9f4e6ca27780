#pragma once
// The log channel of the gift box's lines ("[giftbox] ..."), registered with the feature.

#include <string_view>

namespace features::shop::GiftBox {

inline constexpr std::string_view LogChannelName = "giftbox";

}  // namespace features::shop::GiftBox
