#pragma once
// The log channel of the feature's lines ("[MegaFlashWin] ..."), registered with the feature.

#include <string_view>

namespace features::lobby::MegaFlashWin {

inline constexpr std::string_view LogChannelName = "MegaFlashWin";

}  // namespace features::lobby::MegaFlashWin
