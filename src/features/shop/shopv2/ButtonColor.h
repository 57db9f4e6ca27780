#pragma once
// The colour of the buttons in the shop's compiled-in templates.

#include "platform/engine/Vector.h"

namespace features::shop::ShopV2 {

inline constexpr platform::engine::Color ButtonColor{0.2, 0.65, 0.3, 1};

}  // namespace features::shop::ShopV2
