#pragma once
// The log channel of the booster inventory's lines ("[boosters] ..."), registered with the
// feature.

#include <string_view>

namespace features::progression::BoosterInventoryV2 {

inline constexpr std::string_view LogChannelName = "boosters";

}  // namespace features::progression::BoosterInventoryV2
