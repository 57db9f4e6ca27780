#pragma once
// The shop's compiled-in scenes: the shop frame, the coupon popup, the subscription popup and
// the two happy-hour popups (namespace features::shop::ShopV2).

#include <string>
#include <vector>

namespace features::shop::ShopV2 {

void RegisterShopV2Content(std::vector<std::string> skinLabels);

}  // namespace features::shop::ShopV2
